// The headless screen changing size and the renderer losing its textures: every texture is
// made again from what it was made of and draws as before.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "platform/Display.h"

namespace rps::sdltest {
namespace {

// Packed as 0xRRGGBBAA, red in the top byte and alpha in the lowest, so 0xFF0000FF is opaque red
// and matches kRedPixel.
constexpr unsigned kRed = 0xFF0000FF, kBlue = 0x0000FFFF;
const Rgba kRedPixel{255, 0, 0, 255}, kBluePixel{0, 0, 255, 255};

// Blue on the left half, red on the right.
constexpr const char* kHalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
    "<rect x='0' y='0' width='10' height='10' fill='#0000ff'/>"
    "<rect x='10' y='0' width='10' height='10' fill='#ff0000'/></svg>";

class ScreenResetTest : public HeadlessScreen {
 protected:
  // Runs after each test, even one that stopped early at a failed ASSERT.
  void TearDown() override { Runtime::reset(); }

  // Draws the texture over the whole screen as it is now and reads the pixels a quarter in from
  // the left and from the right edge, halfway down.
  std::pair<Rgba, Rgba> drawnHalves(const Texture& texture) {
    // The size is read on each call because resize() changes it. A fixed size would cover only
    // part of a grown screen and probe the wrong pixels.
    const float w = static_cast<float>(device().pixelWidth()), h = static_cast<float>(device().pixelHeight());
    // Lower-left, lower-right, upper-right, upper-left, with y growing downwards. After a resize
    // to 128 x 32 this gives {0,32}, {128,32}, {128,0}, {0,0}.
    const Vec2 corners[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
    device().clear(Color{0, 0, 0, 1});
    device().drawQuad(texture, whole(texture), corners, {1, 1, 1, 1});
    // SDL may queue draw calls, and the surface is read directly below. Without the flush the quad
    // might not have reached it yet.
    SDL_RenderFlush(device().renderer());
    const int y = device().pixelHeight() / 2;
    // On a 128 x 32 screen this reads (32,16) and (96,16), both far from the colour change at x =
    // 64.
    return {pixelAt(devices_->surface(), device().pixelWidth() / 4, y),
            pixelAt(devices_->surface(), device().pixelWidth() * 3 / 4, y)};
  }
};

TEST_F(ScreenResetTest, EveryKindOfTextureDrawsTheSameOnTheResizedScreen) {
  ScratchFolder folder;
  // The drawing has blue on the left and these pixels have red there, so two textures swapped
  // while being remade would fail the colour checks below.
  const unsigned redBlue[2] = {kRed, kBlue};  // one row: red, then blue
  TextureRef pixels = device().createTexture(2, 1, redBlue, false);
  TextureRef svg = device().loadSvg(folder.write("halves.svg", kHalvesSvg), 20, 10);
  ASSERT_TRUE(pixels && svg);

  std::string error;
  ASSERT_TRUE(devices_->resize(128, 32, error)) << error;
  EXPECT_EQ(device().pixelWidth(), 128);
  EXPECT_EQ(device().pixelHeight(), 32);
  // drawnHalves() takes its coordinates from the device but reads from this surface, so the two
  // must agree on the size.
  EXPECT_EQ(devices_->surface()->w, 128);

  // The references taken before the resize are drawn here. Callers keep their TextureRef and need
  // not load anything again.
  auto [left, right] = drawnHalves(*pixels);
  EXPECT_TRUE(near(left, kRedPixel));
  EXPECT_TRUE(near(right, kBluePixel));
  std::tie(left, right) = drawnHalves(*svg);
  EXPECT_TRUE(near(left, kBluePixel));
  EXPECT_TRUE(near(right, kRedPixel));
}

TEST_F(ScreenResetTest, AfterALostDeviceTheTexturesAreNewAndDrawAsBefore) {
  const unsigned redBlue[2] = {kRed, kBlue};
  TextureRef pixels = device().createTexture(2, 1, redBlue, false);
  TextureRef text = device().renderText({"Hi", FontFace::Headline, 20, Color{1, 1, 1, 1}, 0, {}});
  ASSERT_TRUE(pixels && text);
  // Kept only to compare addresses. It must not be used as a texture once remakeTextures() has
  // run.
  SDL_Texture* before = device().sdlTexture(*pixels);

  // Two textures are alive here, so the expected 0 is not a count of the textures made again.
  EXPECT_EQ(device().remakeTextures(), 0);
  EXPECT_NE(device().sdlTexture(*pixels), nullptr);
  EXPECT_NE(device().sdlTexture(*pixels), before);
  int w = 0, h = 0;
  // The text is checked by size alone: its remade SDL texture must still match the width and
  // height that the TextureRef reports.
  ASSERT_EQ(SDL_QueryTexture(device().sdlTexture(*text), nullptr, nullptr, &w, &h), 0);
  EXPECT_EQ(w, text->width());
  EXPECT_EQ(h, text->height());
  auto [left, right] = drawnHalves(*pixels);
  EXPECT_TRUE(near(left, kRedPixel));
  EXPECT_TRUE(near(right, kBluePixel));
}

// A downloaded picture whose file is smaller than its pixels is made again from the file.
TEST_F(ScreenResetTest, ADecodedPictureIsMadeAgainFromItsFileAfterALostDevice) {
  SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(halves, nullptr);
  SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
  SDL_FillRect(halves, &left, SDL_MapRGBA(halves->format, 0, 0, 255, 255));
  SDL_FillRect(halves, &right, SDL_MapRGBA(halves->format, 255, 0, 0, 255));
  std::vector<unsigned char> png(4096);
  // The stream cannot grow past the 4096 bytes of the vector, so a longer file would make the save
  // fail.
  SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  ASSERT_EQ(IMG_SavePNG_RW(halves, out, 0), 0);
  // The position after writing is the length of the file. It has to be read before the stream is
  // closed, which is why the save was told with 0 not to close it.
  png.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(halves);
  // The pixels take 20 * 10 * 4 = 800 bytes. A PNG of that length or more would not set up the
  // case this test is about.
  ASSERT_LT(png.size(), 20u * 10u * 4u) << "the file must be smaller than its pixels";

  TextureRef picture = device().decodeImage(png, 0);
  ASSERT_TRUE(picture);
  auto [first, second] = drawnHalves(*picture);
  EXPECT_TRUE(near(first, kBluePixel));
  EXPECT_TRUE(near(second, kRedPixel));
  SDL_Texture* before = device().sdlTexture(*picture);
  EXPECT_EQ(device().remakeTextures(), 0);
  EXPECT_NE(device().sdlTexture(*picture), before);
  std::tie(first, second) = drawnHalves(*picture);
  EXPECT_TRUE(near(first, kBluePixel));
  EXPECT_TRUE(near(second, kRedPixel));
}

TEST_F(ScreenResetTest, TexturesThatWentAreNotMadeAgain) {
  const unsigned red[1] = {kRed};
  TextureRef kept = device().createTexture(1, 1, red, false);
  // The returned reference dies at the end of each statement, so only the one in kept is alive
  // when the textures are made again.
  for (int i = 0; i < 300; ++i) device().createTexture(1, 1, red, false);  // dropped at once
  EXPECT_EQ(device().remakeTextures(), 0);
  EXPECT_NE(device().sdlTexture(*kept), nullptr);
}

TEST_F(ScreenResetTest, TheGameHearsTheNewSize) {
  // Display is asked without naming a device, so this one is installed before the size changes.
  devices_->install();
  std::string error;
  ASSERT_TRUE(devices_->resize(108, 234, error)) << error;
  EXPECT_EQ(Display::pixelWidth(), 108);
  EXPECT_EQ(Display::pixelHeight(), 234);
  EXPECT_FLOAT_EQ(Display::cameraAspect(), 108.0f / 234.0f);
}

TEST_F(ScreenResetTest, ASizeWithoutPixelsLeavesTheScreenAsItWas) {
  const std::pair<int, int> sizes[] = {{0, 64}, {-5, 64}, {64, 0}};
  for (auto [width, height] : sizes) {
    // A fresh string for each size, so a message left by an earlier case cannot satisfy the search
    // below.
    std::string error;
    EXPECT_FALSE(devices_->resize(width, height, error));
    EXPECT_NE(error.find("has no pixels"), std::string::npos) << error;
    EXPECT_EQ(device().pixelWidth(), kWidth);
    EXPECT_EQ(device().pixelHeight(), kHeight);
  }
}

}  // namespace
}  // namespace rps::sdltest
