// A drawing's pixels at a size come from its baked picture when one of exactly that size lies
// beside it, and from rasterising the drawing otherwise: a baked file of another size, or one
// that is no QOI picture, is passed over.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "QoiWriter.h"
#include "SdlTestSupport.h"
#include "engine/sdl/SvgPicture.h"

namespace rps {
namespace {

constexpr const char* kBlueSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#0000FF"/></svg>)";

class SvgPictureTest : public ::testing::Test {
 protected:
  void SetUp() override { svg = folder.write("square.svg", kBlueSvg); }

  // Writes a solid red picture of width x height under `name` beside the drawing.
  void bake(const std::string& name, int width, int height) {
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(red, nullptr);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    ASSERT_TRUE(qoi::save(red, folder.file(name)));
    SDL_FreeSurface(red);
  }
  // The colour of the loaded picture's first pixel, checking its size.
  sdltest::Rgba loaded(int width, int height) {
    SDL_Surface* s = svgpicture::load(svg, width, height);
    EXPECT_NE(s, nullptr);
    if (!s) return {};
    EXPECT_EQ(s->w, width);
    EXPECT_EQ(s->h, height);
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
    sdltest::Rgba first = sdltest::pixelAt(s, 0, 0);
    SDL_FreeSurface(s);
    return first;
  }

  sdltest::ScratchFolder folder;
  std::string svg;
};

TEST_F(SvgPictureTest, TheBakedPictureIsNamedByItsSize) {
  EXPECT_EQ(svgpicture::bakedName("assets/art/logo.svg", 422, 260), "assets/art/logo@422x260.qoi");
  EXPECT_EQ(svgpicture::bakedName("logo", 1, 2), "logo@1x2.qoi");
}

TEST_F(SvgPictureTest, ABakedPictureOfTheSizeAskedForIsTakenInsteadOfTheDrawing) {
  bake("square@4x4.qoi", 4, 4);
  EXPECT_TRUE(sdltest::near(loaded(4, 4), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(sdltest::near(loaded(8, 8), {0, 0, 255, 255}, 0)) << "no picture baked at that size";
}

TEST_F(SvgPictureTest, ABakedFileThatDoesNotFitIsPassedOver) {
  bake("square@6x6.qoi", 5, 5);  // named for one size, holding another
  EXPECT_TRUE(sdltest::near(loaded(6, 6), {0, 0, 255, 255}, 0));
  folder.write("square@7x7.qoi", "not a picture");
  SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(png, folder.file("square@8x8.qoi").c_str()), 0);  // a picture, not a QOI one
  SDL_FreeSurface(png);
  EXPECT_TRUE(sdltest::near(loaded(8, 8), {0, 0, 255, 255}, 0));
  EXPECT_TRUE(sdltest::near(loaded(7, 7), {0, 0, 255, 255}, 0));
}

TEST_F(SvgPictureTest, ADrawingThatCannotBeReadGivesNothing) {
  EXPECT_EQ(svgpicture::load(folder.file("missing.svg"), 4, 4), nullptr);
  EXPECT_EQ(svgpicture::load(folder.write("text.svg", "plain words"), 4, 4), nullptr);
}

}  // namespace
}  // namespace rps
