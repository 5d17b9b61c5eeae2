// A picture drawn around the part that later pictures cover: every pixel outside that part is
// the one the whole picture paints, however it is placed, sampled, stretched or tinted; where
// the device copies one texel to a pixel it really leaves the part out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/SdlRenderDevice.h"

namespace rps::sdltest {
namespace {

struct CoveredCase {
  const char* name;
  bool smooth;
  SDL_FRect to;  // where the 40 x 30 picture is drawn, rows from the top
  Color tint;
  bool leftOut;  // the device copies it one texel to a pixel, so the part is not painted
};

void PrintTo(const CoveredCase& c, std::ostream* out) { *out << c.name; }

constexpr PixelBox kCovered{15, 12, 40, 30};

class CoveredPartTest : public HeadlessScreen, public ::testing::WithParamInterface<CoveredCase> {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    if (!devices_) return;
    const auto under = speckled(kWidth, kHeight, 11);
    background_ = device().createTexture(kWidth, kHeight, under.data(), false);
    const auto pixels = speckled(40, 30, 5);
    picture_ = device().createTexture(40, 30, pixels.data(), GetParam().smooth);
  }
  void drawPicture(bool around) {
    const SDL_FRect& to = GetParam().to;
    const Vec2 corners[4] = {{to.x, to.y + to.h}, {to.x + to.w, to.y + to.h}, {to.x + to.w, to.y}, {to.x, to.y}};
    if (around)
      device().drawQuadAround(*picture_, whole(*picture_), corners, GetParam().tint, kCovered);
    else
      device().drawQuad(*picture_, whole(*picture_), corners, GetParam().tint);
  }
  // The background, then the picture (twice: a stretched one is kept from its second draw).
  std::vector<Rgba> drawn(bool around) {
    for (int time = 0; time < 2; ++time) {
      device().clear({0, 0, 0, 1});
      drawWhole(*background_, whole(*background_));
      drawPicture(around);
    }
    return screen();
  }
  static bool inCovered(int index) {
    const int x = index % kWidth, y = index / kWidth;
    return x >= kCovered.x0 && x < kCovered.x1 && y >= kCovered.y0 && y < kCovered.y1;
  }
  static bool same(const Rgba& a, const Rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

  TextureRef background_, picture_;
};

TEST_P(CoveredPartTest, EveryOtherPixelIsTheWholePicturesAndTheCoveredOnesAreLeftOut) {
  ASSERT_TRUE(background_ && picture_);
  const std::vector<Rgba> all = drawn(false);
  const std::vector<Rgba> around = drawn(true);
  device().clear({0, 0, 0, 1});
  drawWhole(*background_, whole(*background_));
  const std::vector<Rgba> under = screen();
  int leftOut = 0, coveredPainted = 0;
  for (int i = 0; i < kWidth * kHeight; ++i) {
    if (!inCovered(i)) {
      ASSERT_TRUE(same(all[i], around[i])) << "pixel " << i % kWidth << "," << i / kWidth;
    } else {
      coveredPainted += !same(all[i], under[i]);
      leftOut += same(around[i], under[i]) && !same(all[i], under[i]);
    }
  }
  ASSERT_GT(coveredPainted, 0) << "the case must paint some covered pixels";
  if (GetParam().leftOut)
    EXPECT_EQ(leftOut, coveredPainted);
  else
    EXPECT_EQ(leftOut, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CoveredPartTest,
    ::testing::Values(CoveredCase{"AtItsOwnSize", true, {5.7f, 3.2f, 40, 30}, {1, 1, 1, 1}, true},
                      CoveredCase{"AtItsOwnSizeHalfSeen", false, {12.4f, 6.6f, 40.3f, 30.2f}, {1, 1, 1, 0.6f}, true},
                      CoveredCase{"PartlyOffTheScreen", true, {-10.4f, 20.6f, 40, 30}, {0.8f, 0.5f, 1, 1}, true},
                      CoveredCase{"StretchedSmoothly", true, {4.3f, 6.6f, 52.5f, 41.2f}, {1, 1, 1, 0.7f}, true},
                      CoveredCase{"StretchedNearest", false, {4.3f, 6.6f, 52.5f, 41.2f}, {1, 1, 1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rps::sdltest
