#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/CanvasBlender.h"
#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace rps::sdltest {
namespace {

struct TurnCase {
  const char* what;
  int width, height;  // of the picture; 0: the edged panel
  bool smooth;
  SDL_FRect to;  // the picture's place before it is turned, rows from the top
  double angle;  // degrees, clockwise on the screen
  SDL_RendererFlip flip;
  Color tint;
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.what; }

class CanvasBlenderTurnTest : public DrawnBothWays, public ::testing::WithParamInterface<TurnCase> {
 protected:
  void SetUp() override {
    DrawnBothWays::SetUp();
    if (!pixelblend::kAvailable) GTEST_SKIP() << "SDL blends on this processor";
  }
  TextureRef picture(const TurnCase& c) {
    if (c.width == 0) return device().createTexture(kPanelSide, kPanelSide, edgedPanel().data(), c.smooth);
    return device().createTexture(c.width, c.height, speckled(c.width, c.height, 13).data(), c.smooth);
  }
  // The picture blended with the tint, as the device asks of the renderer.
  static SDL_Texture* tinted(SDL_Texture* texture, Color tint) {
    auto channel = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    return texture;
  }
  std::vector<Rgba> turnedBySdl(const Texture& texture, const TurnCase& c) {
    paintBackground();
    SDL_Texture* sdl = tinted(device().sdlTexture(texture), c.tint);
    const SDL_Rect from{0, 0, texture.width(), texture.height()};
    SDL_RenderCopyExF(device().renderer(), sdl, &from, &c.to, c.angle, nullptr, c.flip);
    return screen();
  }
  // Null when the blender leaves the turn to SDL.
  std::optional<std::vector<Rgba>> turnedByBlender(const Texture& texture, const TurnCase& c) {
    paintBackground();
    SDL_Texture* sdl = tinted(device().sdlTexture(texture), c.tint);
    const CanvasBlender blender(device().renderer(), devices_->surface());
    if (!blender.turn(sdl, {0, 0, texture.width(), texture.height()}, c.to, c.angle, c.flip)) return std::nullopt;
    return screen();
  }
};

TEST_P(CanvasBlenderTurnTest, TurnsEveryPixelAsTheSoftwareRendererDoes) {
  const TurnCase& c = GetParam();
  TextureRef texture = picture(c);
  ASSERT_TRUE(texture);
  const std::vector<Rgba> expected = turnedBySdl(*texture, c);
  const auto turned = turnedByBlender(*texture, c);
  ASSERT_TRUE(turned) << "left to SDL";
  EXPECT_EQ(differing(*turned, expected), 0);
  // SDL's turn paints something in every case here, so that the comparison is not of two
  // untouched backgrounds.
  paintBackground();
  EXPECT_GT(differing(screen(), expected), 0);
}

constexpr Color kPlain{1, 1, 1, 1};
constexpr SDL_RendererFlip kUpsideDown = SDL_FLIP_VERTICAL;
constexpr SDL_RendererFlip kMirrored = SDL_FLIP_HORIZONTAL;
const auto kBoth = static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);

INSTANTIATE_TEST_SUITE_P(
    Turns, CanvasBlenderTurnTest,
    ::testing::Values(
        TurnCase{"a swing forward", 31, 13, true, {10, 20, 31, 13}, 30, SDL_FLIP_NONE, kPlain},
        TurnCase{"a swing back", 31, 13, true, {10, 20, 31, 13}, -30, SDL_FLIP_NONE, kPlain},
        TurnCase{"between pixels", 31, 13, true, {10.6f, 20.3f, 31.2f, 13.07f}, 17.3, SDL_FLIP_NONE, kPlain},
        TurnCase{"upside down, swinging", 31, 13, true, {9.9f, 30.2f, 31.2f, 13.07f}, 161.25, kUpsideDown, kPlain},
        TurnCase{"mirrored", 20, 28, true, {12, 8, 20, 28}, 45, kMirrored, kPlain},
        TurnCase{"flipped both ways", 20, 28, true, {12, 8, 20, 28}, 212.5, kBoth, kPlain},
        TurnCase{"nearly upright", 24, 24, true, {20, 20, 24, 24}, 0.7, SDL_FLIP_NONE, kPlain},
        TurnCase{"nearly a quarter turn", 24, 24, true, {20, 20, 24, 24}, -89.9, SDL_FLIP_NONE, kPlain},
        TurnCase{"nearly a whole turn", 24, 24, true, {20, 20, 24, 24}, 359.99, kUpsideDown, kPlain},
        TurnCase{"nearest texels", 31, 13, false, {10.5f, 20, 31, 13}, 30, SDL_FLIP_NONE, kPlain},
        TurnCase{"nearest texels, flipped", 31, 13, false, {10, 20, 31, 13}, -47, kBoth, kPlain},
        TurnCase{"faded", 31, 13, true, {10, 20, 31, 13}, 25, SDL_FLIP_NONE, {1, 1, 1, 0.4f}},
        TurnCase{"in a shadow's black", 31, 13, true, {10, 24, 31, 13}, 150, kUpsideDown, {0, 0, 0, 1}},
        TurnCase{"tinted and faded", 31, 13, true, {10, 20, 31, 13}, 12, SDL_FLIP_NONE, {0.5f, 0.8f, 1, 0.7f}},
        TurnCase{"off the top left", 40, 20, true, {-18.5f, -9, 40, 20}, 33, SDL_FLIP_NONE, kPlain},
        TurnCase{"off the bottom right", 40, 20, true, {40, 50.5f, 40, 20}, -21, kUpsideDown, kPlain},
        TurnCase{"a panel larger than the screen", 0, 0, true, {-8, -8, 80, 80}, 30, SDL_FLIP_NONE, kPlain},
        TurnCase{"a panel, nearest texels", 0, 0, false, {-8, -8, 80, 80}, -12.5, kUpsideDown, kPlain},
        TurnCase{"a quarter turn", 31, 13, true, {10, 20, 31, 13}, 90, SDL_FLIP_NONE, kPlain},
        TurnCase{"half a turn, upside down (a hand at rest)",
                 31,
                 13,
                 true,
                 {9.6f, 30.2f, 31.2f, 13.07f},
                 180,
                 kUpsideDown,
                 kPlain},
        TurnCase{"three quarters back, mirrored", 20, 28, true, {12, 8, 20, 28}, -270, kMirrored, kPlain},
        TurnCase{"upright, flipped both ways, faded", 20, 28, true, {12, 8, 20, 28}, 0, kBoth, {1, 1, 1, 0.5f}},
        TurnCase{"a turn and a quarter, nearest", 31, 13, false, {-5, 40, 31, 13}, 450, kUpsideDown, kPlain},
        TurnCase{"half a turn of a panel, off every edge", 0, 0, true, {-8, -8, 80, 80}, -180, kMirrored, kPlain}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(CanvasBlenderTurnTest, LeavesToSdlWhatItDoesNotTurnAsSdlDoes) {
  TextureRef texture = device().createTexture(20, 10, speckled(20, 10, 5).data(), true);
  ASSERT_TRUE(texture);
  struct Left {
    const char* what;
    SDL_FRect to;
    double angle;
  };
  for (const Left& left : {Left{"upright", {10, 10, 20, 10}, 0}, Left{"a whole turn", {10, 10, 20, 10}, -360},
                           Left{"stretched", {10, 10, 30, 10}, 30}, Left{"shrunk", {10, 10, 20, 9.5f}, 30}})
    EXPECT_FALSE(turnedByBlender(*texture, {left.what, 20, 10, true, left.to, left.angle, SDL_FLIP_NONE, kPlain}))
        << left.what;
  SDL_Texture* sdl = device().sdlTexture(*texture);
  const CanvasBlender blender(device().renderer(), devices_->surface());
  EXPECT_FALSE(blender.turn(sdl, {2, 0, 18, 10}, {10, 10, 18, 10}, 30, SDL_FLIP_NONE)) << "a part of the picture";
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
  EXPECT_FALSE(blender.turn(sdl, {0, 0, 20, 10}, {10, 10, 20, 10}, 30, SDL_FLIP_NONE)) << "copied, not blended";
  SDL_RenderSetScale(device().renderer(), 2, 2);
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  EXPECT_FALSE(blender.turn(sdl, {0, 0, 20, 10}, {10, 10, 20, 10}, 30, SDL_FLIP_NONE)) << "the renderer scaled";
}

}  // namespace
}  // namespace rps::sdltest
