// What the device promises about the pixels a graphics card paints (OpenGL on a desktop,
// OpenGL ES on a phone), checked on Mesa's OpenGL in an offscreen window: the pixels it says a
// copy paints are painted, the pixels it says a panel settles do not depend on what was under
// them, and a picture that opaque pictures hide, once left out, leaves the screen the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/core/Occlusion.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace rps::sdltest {
namespace {

class GraphicsCardScreen : public ::testing::TestWithParam<const char*> {
 protected:
  static constexpr int kWidth = 64, kHeight = 64;

  void SetUp() override {
    driverAllocations_ = std::make_unique<DriverAllocations>();
    // The environment rules over a hint, and the headless screen sets it to "dummy".
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window_) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer_, &info), 0);
    ASSERT_STREQ(info.name, GetParam());
    device_ = std::make_unique<SdlRenderDevice>(renderer_, kWidth, kHeight, gameFonts());
  }
  void TearDown() override {
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    driverAllocations_.reset();
  }

  SdlRenderDevice& device() { return *device_; }
  // The screen as drawn so far, rows from the top.
  std::vector<Rgba> screen() {
    std::vector<unsigned char> bytes(kWidth * kHeight * 4);
    EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), kWidth * 4), 0);
    std::vector<Rgba> pixels;
    for (std::size_t i = 0; i < bytes.size(); i += 4)
      pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    return pixels;
  }
  static Rect whole(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  }
  static void corners(float x0, float y0, float x1, float y1, Vec2 out[4]) {
    out[0] = {x0, y1};
    out[1] = {x1, y1};
    out[2] = {x1, y0};
    out[3] = {x0, y0};
  }

 private:
  std::unique_ptr<DriverAllocations> driverAllocations_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
};

// Every pixel the device promises is painted; no pixel a step beyond its promise is.
TEST_P(GraphicsCardScreen, PaintedPixelsAreThoseTheCopyPaints) {
  std::vector<unsigned> white(7 * 5, kWhite);
  TextureRef texture = device().createTexture(7, 5, white.data(), true);
  ASSERT_TRUE(texture);
  for (const Edges& e : copyPlacements()) {
    SCOPED_TRACE(testing::Message() << e.x0 << "," << e.y0 << " to " << e.x1 << "," << e.y1);
    Vec2 at[4];
    corners(e.x0, e.y0, e.x1, e.y1, at);
    auto box = device().paintedPixels(*texture, whole(*texture), at);
    ASSERT_TRUE(box);
    device().clear({0, 0, 0, 1});
    device().drawQuad(*texture, whole(*texture), at, {1, 1, 1, 1});
    const std::vector<Rgba> shown = screen();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool lit = shown[y * kWidth + x].r > 128;
        const bool promised = x >= box->x0 && x < box->x1 && y >= box->y0 && y < box->y1;
        const bool beyond = x < box->x0 - 1 || x > box->x1 || y < box->y0 - 1 || y > box->y1;
        if (promised) {
          ASSERT_TRUE(lit) << "pixel " << x << "," << y << " is not painted";
        }
        if (beyond) {
          ASSERT_FALSE(lit) << "pixel " << x << "," << y << " is painted";
        }
      }
  }
}

// A smoothly sampled panel with see-through edges: its settled pixels come out the same over
// black and over white.
TEST_P(GraphicsCardScreen, SettledPixelsDoNotDependOnWhatWasUnder) {
  const std::vector<unsigned> panel = edgedPanel();
  TextureRef texture = device().createTexture(kPanelSide, kPanelSide, panel.data(), true);
  std::vector<unsigned> white(4, kWhite);
  TextureRef background = device().createTexture(2, 2, white.data(), false);
  ASSERT_TRUE(texture && background);
  for (const Edges& e : panelPlacements()) {
    SCOPED_TRACE(testing::Message() << e.x0 << "," << e.y0 << " to " << e.x1 << "," << e.y1);
    Vec2 at[4], screenCorners[4];
    corners(e.x0, e.y0, e.x1, e.y1, at);
    corners(0, 0, kWidth, kHeight, screenCorners);
    auto box = device().settledPixels(*texture, whole(*texture), at, {1, 1, 1, 1});
    ASSERT_TRUE(box);
    std::vector<Rgba> over[2];
    for (int underWhite = 0; underWhite < 2; ++underWhite) {
      device().clear({0, 0, 0, 1});
      if (underWhite) device().drawQuad(*background, whole(*background), screenCorners, {1, 1, 1, 1});
      device().drawQuad(*texture, whole(*texture), at, {1, 1, 1, 1});
      over[underWhite] = screen();
    }
    int settled = 0;
    for (int y = std::max(box->y0, 0); y < std::min(box->y1, kHeight); ++y)
      for (int x = std::max(box->x0, 0); x < std::min(box->x1, kWidth); ++x, ++settled) {
        const Rgba &a = over[0][y * kWidth + x], &b = over[1][y * kWidth + x];
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "pixel " << x << "," << y;
      }
    EXPECT_GT(settled, 0);
  }
}

// Two opaque tiles side by side over a gradient, meeting between pixels, on a pixel's edge or on
// its centre: where the device knows that they cover it, drawing the screen without the
// gradient leaves every pixel as it was.
TEST_P(GraphicsCardScreen, WhatOpaqueTilesHideIsNotMissed) {
  const unsigned gradientPixels[2] = {0xFF0000FFu, 0x0000FFFFu};
  TextureRef gradient = device().createTexture(1, 2, gradientPixels, true);
  std::vector<unsigned> tilePixels(16 * 16);
  for (std::size_t i = 0; i < tilePixels.size(); ++i)
    tilePixels[i] = 0x208040FFu + static_cast<unsigned>(i % 7) * 0x10000000u;
  TextureRef tile = device().createTexture(16, 16, tilePixels.data(), true);
  ASSERT_TRUE(gradient && tile);
  int hiddenSeen = 0;
  for (float seam : {31.3f, 32.0f, 32.5f, 40.75f}) {
    SCOPED_TRACE(testing::Message() << "tiles meet at x = " << seam);
    struct Drawn {
      const Texture* texture;
      Vec2 at[4];
    };
    std::vector<Drawn> frame(3);
    frame[0].texture = gradient.get();
    corners(0, 0, kWidth, kHeight, frame[0].at);
    frame[1].texture = tile.get();
    corners(-10.2f, -3.5f, seam, kHeight + 2.5f, frame[1].at);
    frame[2].texture = tile.get();
    corners(seam, -3.5f, kWidth + 7.9f, kHeight + 2.5f, frame[2].at);

    std::vector<DrawnQuad> quads(frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) {
      std::copy(frame[i].at, frame[i].at + 4, quads[i].corners);
      quads[i].opaque = device().opaque(*frame[i].texture);
      quads[i].settled = device().settledPixels(*frame[i].texture, whole(*frame[i].texture), frame[i].at, {1, 1, 1, 1});
    }
    const std::vector<bool> hidden = hiddenQuads(quads, kWidth, kHeight);
    ASSERT_FALSE(hidden[1] || hidden[2]);
    hiddenSeen += hidden[0];
    std::vector<Rgba> drawn[2];
    for (int leaveOut = 0; leaveOut < 2; ++leaveOut) {
      device().clear({1, 1, 1, 1});
      for (std::size_t i = 0; i < frame.size(); ++i)
        if (!(leaveOut && hidden[i]))
          device().drawQuad(*frame[i].texture, whole(*frame[i].texture), frame[i].at, {1, 1, 1, 1});
      drawn[leaveOut] = screen();
    }
    for (int p = 0; p < kWidth * kHeight; ++p) {
      const Rgba &a = drawn[0][p], &b = drawn[1][p];
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "pixel " << p % kWidth << "," << p / kWidth;
    }
  }
  // Tiles that meet between pixels or on their edges hide it (on a centre the device cannot
  // tell which tile the card gives the column to).
  EXPECT_GE(hiddenSeen, 3);
}

INSTANTIATE_TEST_SUITE_P(Renderers, GraphicsCardScreen, ::testing::Values("opengl", "opengles2"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rps::sdltest
