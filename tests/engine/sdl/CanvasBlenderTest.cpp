#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/CanvasBlender.h"
#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace rps::sdltest {
namespace {

// The flags build on each other: uniform takes precedence over a lone texel, gradient then
// overwrites the rows and opaque finally raises the alpha. The order of the fields is fixed by the
// positional initialisers below.
struct DrawCase {
  const char* what;
  int textureWidth, textureHeight;
  bool smooth;
  SDL_FRect to;  // where the whole picture is drawn, rows from the top
  Color tint;
  // Zero stands for "not given", so a fully transparent black texel cannot be asked for here.
  unsigned texel = 0;     // a one-texel picture's 0xRRGGBBAA; 0: speckled
  bool opaque = false;    // speckled at full alpha, which the device copies instead of blending
  bool uniform = false;   // every pixel `texel` (a dim), for a picture of the size given
  bool gradient = false;  // each row of one colour, `texel` more see-through and redder a row down
};

// Row y of a gradient from `texel` (0xRRGGBBAA).
unsigned gradientRow(unsigned texel, int y) {
  // From 0x17324D8C, row 1 is 0x20324D7F: red rises by 9 and alpha falls by 13. Both wrap within
  // their byte, so alpha is 10 in row 10 and 253 in row 11. Adding 256 before the subtraction
  // keeps the unsigned value from going below zero.
  const auto step = static_cast<unsigned>(y);
  return ((texel >> 24) + 9 * step) % 256 << 24 | (texel & 0x00FFFF00u) |
         ((texel & 0xFFu) + 256 - 13 * step % 256) % 256;
}

// GoogleTest finds this by argument lookup and prints the case's words in a failure instead of its
// raw bytes.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.what; }

class CanvasBlenderTest : public DrawnBothWays, public ::testing::WithParamInterface<DrawCase> {
 protected:
  TextureRef picture(const DrawCase& c) {
    const auto count = static_cast<std::size_t>(c.textureWidth) * static_cast<std::size_t>(c.textureHeight);
    // A texel without uniform gives a single pixel, so such a case must declare a 1 x 1 texture,
    // or createTexture would be handed fewer pixels than the size promises.
    std::vector<unsigned> pixels = c.uniform ? std::vector<unsigned>(count, c.texel)
                                   : c.texel ? std::vector<unsigned>(1, c.texel)
                                             : speckled(c.textureWidth, c.textureHeight, 11);
    // Writes count pixels, so a gradient larger than one texel must also set uniform, which sizes
    // the vector for it. Dividing the index by the width gives the row: with 5 columns, pixel 12
    // lies in row 2.
    if (c.gradient)
      for (std::size_t i = 0; i < count; ++i) pixels[i] = gradientRow(c.texel, static_cast<int>(i) / c.textureWidth);
    // Alpha is the lowest byte of 0xRRGGBBAA, so this makes each pixel opaque and leaves its
    // colour alone.
    if (c.opaque)
      for (unsigned& p : pixels) p |= 0xFFu;
    return device().createTexture(c.textureWidth, c.textureHeight, pixels.data(), c.smooth);
  }
};

// A streaming texture can be locked by the CPU and a static one cannot. The expected kind follows
// kAvailable, so the test holds on builds with and without the pixel blend.
TEST_F(CanvasBlenderTest, HeadlessPicturesAreReadableWhereTheBlendMatchesSdl) {
  const auto pixels = speckled(4, 4, 1);
  TextureRef texture = device().createTexture(4, 4, pixels.data(), true);
  ASSERT_TRUE(texture);
  // -1 is neither of the two expected kinds, so a query that left it unset would fail the
  // comparison.
  int access = -1;
  ASSERT_EQ(SDL_QueryTexture(device().sdlTexture(*texture), nullptr, &access, nullptr, nullptr), 0);
  EXPECT_EQ(access, pixelblend::kAvailable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC);
}

// The reference is drawn once and both device draws are held against it, so an error in the kept
// copy shows up as "second draw" alone.
TEST_P(CanvasBlenderTest, DrawsEveryPixelAsTheRendererDoes) {
  const DrawCase& c = GetParam();
  TextureRef texture = picture(c);
  ASSERT_TRUE(texture);
  const std::vector<Rgba> expected = drawnDirectly(*texture, c.to, c.tint);
  EXPECT_EQ(differing(drawnByDevice(*texture, c.to, c.tint), expected), 0) << "first draw";
  // A second draw at one size comes from a kept stretched copy, blended one texel to a pixel.
  EXPECT_EQ(differing(drawnByDevice(*texture, c.to, c.tint), expected), 0) << "second draw";
}

// A tint of ones leaves colour and alpha as they are; a lower last value fades the picture.
constexpr Color kPlain{1, 1, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Copies, CanvasBlenderTest,
    ::testing::Values(
        DrawCase{"one to one on whole pixels", 23, 17, true, {5, 9, 23, 17}, kPlain},
        DrawCase{"one to one between pixels", 23, 17, true, {5.6f, 9.3f, 23, 17}, kPlain},
        DrawCase{"one to one off the top left", 30, 20, false, {-7.5f, -4, 30, 20}, kPlain},
        DrawCase{"one to one off the bottom right", 30, 20, false, {50, 55, 30, 20}, kPlain},
        DrawCase{"one to one tinted", 23, 17, true, {5, 9, 23, 17}, {0.5f, 1, 1, 0.6f}},
        DrawCase{"one to one faded, off the left", 23, 17, true, {-5, 9, 23, 17}, {1, 1, 1, 0.3f}},
        DrawCase{"opaque one to one, copied", 23, 17, true, {5.6f, 9.3f, 23, 17}, kPlain, 0, true},
        DrawCase{"opaque one to one off the top left", 30, 20, false, {-7.5f, -4, 30, 20}, kPlain, 0, true},
        DrawCase{"opaque one to one tinted, for SDL", 23, 17, true, {5, 9, 23, 17}, {0.5f, 0.9f, 1, 1}, 0, true},
        DrawCase{"opaque one to one faded", 23, 17, true, {5, 9, 23, 17}, {1, 1, 1, 0.5f}, 0, true},
        DrawCase{"a dim one to one", 30, 20, true, {-3, 5, 30, 20}, kPlain, 0x17324D8Cu, false, true},
        DrawCase{
            "a dim stretched over the screen", 20, 41, true, {-2.5f, -3, 70.2f, 72}, kPlain, 0x17324D8Cu, false, true},
        DrawCase{"a dim faded", 30, 20, true, {4, 5, 30, 20}, {1, 1, 1, 0.4f}, 0x17324D8Cu, false, true},
        DrawCase{"an opaque picture of one colour", 30, 20, true, {4, 5, 30, 20}, kPlain, 0xC08040FFu, false, true},
        DrawCase{"a gradient one to one, off the top",
                 30,
                 20,
                 true,
                 {-3, -5, 30, 20},
                 kPlain,
                 0x17324D8Cu,
                 false,
                 true,
                 true},
        DrawCase{"a gradient one texel wide stretched over the screen",
                 1,
                 2,
                 true,
                 {-2.5f, -3, 70.2f, 72},
                 kPlain,
                 0x17324D8Cu,
                 false,
                 true,
                 true},
        DrawCase{"a gradient stretched off the bottom",
                 5,
                 9,
                 true,
                 {3, 30, 41, 50.5f},
                 kPlain,
                 0x17324DC8u,
                 false,
                 true,
                 true},
        DrawCase{"a gradient faded", 30, 20, true, {4, 5, 30, 20}, {1, 1, 1, 0.4f}, 0x17324D8Cu, false, true, true},
        DrawCase{"a gradient tinted and stretched",
                 1,
                 2,
                 true,
                 {0, 0, 64, 64},
                 {0.5f, 0.8f, 1, 1},
                 0x17324D8Cu,
                 false,
                 true,
                 true},
        DrawCase{"one texel wide stretched past every edge", 1, 2, true, {-8, -6.5f, 80, 77}, kPlain},
        DrawCase{"one texel high stretched past every edge", 2, 1, true, {-8, -6.5f, 80, 77}, kPlain},
        DrawCase{"one texel wide, faded, past every edge", 1, 2, true, {-8, -6.5f, 80, 77}, {1, 1, 1, 0.7f}},
        DrawCase{"one texel high, faded, past every edge", 2, 1, true, {-8, -6.5f, 80, 77}, {1, 1, 1, 0.7f}},
        DrawCase{"one texel wide, tinted, past the bottom", 1, 5, true, {3, 20, 50, 90.5f}, {0.5f, 0.8f, 1, 0.9f}},
        DrawCase{"one texel high, past the right", 7, 1, true, {20, 3, 90.5f, 50}, kPlain},
        DrawCase{"one opaque texel wide, copied, past every edge", 1, 3, true, {-8, -6.5f, 80, 77}, kPlain, 0, true},
        DrawCase{"one texel stretched past every edge", 1, 1, true, {-8, -6.5f, 80, 77}, {1, 1, 1, 0.6f}, 0x80C0FF7Fu},
        DrawCase{"stretched", 20, 12, true, {3.5f, 2.25f, 50.7f, 41.2f}, kPlain},
        DrawCase{"shrunk", 40, 30, true, {5, 9, 23, 17}, kPlain},
        DrawCase{"stretched off the screen", 9, 9, true, {-10, 20, 80, 30}, kPlain},
        DrawCase{"stretched far past the screen", 9, 9, true, {-500, -400, 1100, 1000}, kPlain},
        DrawCase{"stretched and faded", 20, 12, true, {3.5f, 2.25f, 50.7f, 41.2f}, {0.9f, 0.8f, 1, 0.45f}},
        DrawCase{"stretched, nearest, for SDL", 9, 9, false, {3, 4, 40, 30}, kPlain},
        DrawCase{"opaque stretched, copied", 20, 12, true, {3.5f, 2.25f, 50.7f, 41.2f}, kPlain, 0, true},
        DrawCase{
            "opaque a pixel short, off the top left", 70, 90, true, {-3.5f, -20.2f, 69.99f, 89.9f}, kPlain, 0, true},
        DrawCase{"opaque stretched far past the screen", 9, 9, true, {-500, -400, 1100, 1000}, kPlain, 0, true},
        DrawCase{"one opaque texel tinted", 1, 1, false, {0, 50, 64, 6.5f}, {1, 0.965f, 0.898f, 1}, 0xFFFFFFFFu},
        DrawCase{"one opaque texel tinted, smooth", 1, 1, true, {2, 3, 40.2f, 20}, {0.09f, 0.2f, 0.3f, 1}, 0xFFFFFFFFu},
        DrawCase{"one texel faded", 1, 1, false, {2, 3, 40, 20}, {1, 1, 1, 0.4f}, 0x80C0FFFFu},
        DrawCase{"one see-through texel tinted", 1, 1, true, {2, 3, 40, 20}, {0.3f, 0.6f, 0.9f, 1}, 0x80C0FF7Fu},
        DrawCase{"one coloured texel, smooth", 1, 1, true, {2, 3, 40, 20}, {0.7f, 0.5f, 0.3f, 0.8f}, 0x9D3A17FFu},
        DrawCase{"one texel off the screen", 1, 1, false, {-5, 60, 80, 10}, {0.2f, 0.4f, 0.6f, 1}, 0xFFFFFFFFu}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return "case" + std::to_string(info.index); });

// One texture is drawn at sizes that go up and down, from 20 x 14 to 64 x 44.8, so a stretched
// copy kept for one size must not be used for the next.
TEST_F(CanvasBlenderTest, PictureGrowingEachFrameIsDrawnAsTheRendererDrawsItAtEachSize) {
  const auto pixels = speckled(30, 20, 5);
  TextureRef texture = device().createTexture(30, 20, pixels.data(), true);
  ASSERT_TRUE(texture);
  for (float side : {20.0f, 61.5f, 33.0f, 64.0f, 12.0f}) {
    const SDL_FRect to{1.5f, 2, side, side * 0.7f};
    const std::vector<Rgba> expected = drawnDirectly(*texture, to, kPlain);
    EXPECT_EQ(differing(drawnByDevice(*texture, to, kPlain), expected), 0) << side;
  }
}

TEST_F(CanvasBlenderTest, CopyIntoAnotherTargetIsLeftToTheRenderer) {
  const auto pixels = speckled(8, 8, 3);
  TextureRef texture = device().createTexture(8, 8, pixels.data(), true);
  SDL_Renderer* renderer = device().renderer();
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
  ASSERT_TRUE(texture && target);
  // A second blender on the device's own renderer and surface, so copy() can be called directly
  // and its answer seen: true means it did the drawing, false leaves it to the renderer.
  CanvasBlender blender(renderer, devices_->surface());
  ASSERT_EQ(SDL_SetRenderTarget(renderer, target), 0);
  // The blender writes to the canvas surface, so accepting a copy while another target is set
  // would put the picture in the wrong place.
  EXPECT_FALSE(blender.copy(device().sdlTexture(*texture), {0, 0, 8, 8}, {0, 0, 8, 8}));
  SDL_SetRenderTarget(renderer, nullptr);
  // With the renderer's default target back and alpha blending set, the same copy is accepted
  // exactly where the pixel blend is available.
  SDL_SetTextureBlendMode(device().sdlTexture(*texture), SDL_BLENDMODE_BLEND);
  EXPECT_EQ(blender.copy(device().sdlTexture(*texture), {0, 0, 8, 8}, {0, 0, 8, 8}), pixelblend::kAvailable);
  SDL_DestroyTexture(target);
}

// A screen wider than a band of the stretch's room holds many rows: the stretch goes band by
// band, each as SDL's whole stretch has it, blended or copied.
TEST(CanvasBlenderBands, AStretchOverAWideScreenIsDrawnAsTheRendererDrawsIt) {
  std::string error;
  auto devices = HeadlessDevices::open(1100, 300, gameFonts(), error);
  ASSERT_TRUE(devices) << error;
  if (!pixelblend::kAvailable) GTEST_SKIP() << "SDL blends on this processor";
  SDL_Renderer* renderer = devices->renderDevice().renderer();
  SDL_Surface* canvas = devices->surface();
  auto painted = [&](const auto& draw) {
    SDL_SetRenderDrawColor(renderer, 40, 90, 150, 255);
    SDL_RenderClear(renderer);
    draw();
    SDL_RenderFlush(renderer);
    const auto* pixels = static_cast<const Uint32*>(canvas->pixels);
    return std::vector<Uint32>(pixels, pixels + static_cast<std::size_t>(canvas->pitch / 4) * canvas->h);
  };
  for (const bool opaque : {false, true}) {
    std::vector<unsigned> speckles = speckled(50, 20, 9);
    if (opaque)
      for (unsigned& p : speckles) p |= 0xFFu;
    TextureRef texture = devices->renderDevice().createTexture(50, 20, speckles.data(), true);
    ASSERT_TRUE(texture);
    SDL_Texture* sdl = devices->renderDevice().sdlTexture(*texture);
    SDL_SetTextureBlendMode(sdl, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect from{0, 0, 50, 20}, at{-30, -40, 1187, 389};
    const std::vector<Uint32> expected = painted([&] { SDL_RenderCopy(renderer, sdl, &from, &at); });
    const CanvasBlender blender(renderer, canvas);
    bool taken = false;
    const std::vector<Uint32> drawn = painted([&] { taken = blender.stretch(sdl, from, at); });
    ASSERT_TRUE(taken) << (opaque ? "opaque" : "blended");
    EXPECT_TRUE(drawn == expected) << (opaque ? "opaque" : "blended");
  }
}

// The null texture is deliberate: a blender without a canvas has to decline and leave the texture
// alone.
TEST(CanvasBlenderOff, BlendsNothingWithoutACanvas) {
  CanvasBlender none;
  EXPECT_FALSE(none.active());
  EXPECT_FALSE(none.copy(nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}));
}

}  // namespace
}  // namespace rps::sdltest
