// The match screen's pictures on phones from 9:16 to 9:21: the strike meets the struck hand with
// the flash where they meet, the backgrounds reach past the camera shake, and the result's
// buttons stay above the banner advert.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/standins/AdBannerStrip.h"
#include "platform/Assets.h"
#include "screens/HandFit.h"
#include "screens/ScreenKit.h"
#include "support/MatchFixture.h"
#include "support/Phone.h"
#include "support/WorldExtent.h"

namespace rps::testing {
namespace {

using screens::kFistReach;
using screens::kHandArtWidth;
using screens::kOpenReach;

const Phone kPhones[] = {{540, 960}, {1080, 1920}, {1080, 2340}, {720, 1600}, {1080, 2520}};

struct Strike {
  const char* p1;
  const char* p2;
  bool leftStrikes;
};

void PrintTo(const Strike& s, std::ostream* out) { *out << s.p1 << "-" << s.p2; }

Phone phoneOf(const Phone& p) { return p; }
Phone phoneOf(const std::tuple<Phone, Strike>& p) { return std::get<0>(p); }

// A match screen on a phone of the parameter's size.
template <class Param>
class OnPhone : public MatchFixture, public ::testing::WithParamInterface<Param> {
 protected:
  float halfWidth() const { return kit::viewSize().x / 2; }
  float halfHeight() const { return kit::viewSize().y / 2; }

  ScreenOf<> screen{phoneOf(this->GetParam())};
  void attachToRuntime() override {
    MatchFixture::attachToRuntime();
    Runtime::get().devices().setRender(&screen.device);
  }
};

using MatchOnPhone = OnPhone<Phone>;

// ---- the strike ------------------------------------------------------------------------------

// Where a hand's fingers end in the world: the left hand points right, the right hand (drawn
// mirrored) points left.
float fingertips(const ScreenObject& hand, const std::string& move, bool left) {
  Rect b = hand.spriteBounds();
  float reach = (move == "tas" ? kFistReach : kOpenReach) * b.w;
  return left ? b.x + reach : b.x + b.w - reach;
}

class StrikeCase : public OnPhone<std::tuple<Phone, Strike>> {
 protected:
  void expectTheStrikeMeets();
};

// Both sides choose; on the frame of the blow the striker's fingers meet the struck hand and the
// flash sits where they meet.
void StrikeCase::expectTheStrikeMeets() {
  ASSERT_EQ(assets::svgSize("art/match/hand_rock").x, kHandArtWidth) << "the reaches are parts of this width";
  const Strike strike = std::get<1>(GetParam());
  controls->P1SelectMove(strike.p1);
  controls->OpponentSelectMove(strike.p2);
  // The frame of the blow: the striker has arrived and the flash is placed.
  ASSERT_TRUE(runUntil([&] { return controls->opponentDamage() + controls->playerDamage() == 1; }, 3));

  ScreenObject& left = *scene::find("leftHand");
  ScreenObject& right = *scene::find("righthand");
  const float leftTips = fingertips(left, strike.p1, true);
  const float rightTips = fingertips(right, strike.p2, false);
  const float w = left.spriteBounds().w;
  const float deepest = (kOpenReach - kFistReach) * w;  // scissors cutting into paper
  const float overlap = leftTips - rightTips;
  EXPECT_GE(overlap, -0.01f) << "the fingers stop short of the other hand";
  EXPECT_LE(overlap, deepest + 0.01f);
  if (std::string(strike.p1) == "tas" || std::string(strike.p2) == "tas") {
    EXPECT_NEAR(overlap, 0.0f, 0.01f) << "a fist meets an open hand exactly";
  }

  const float meet = (leftTips + rightTips) / 2;
  const float flash = scene::find("crashImage")->position().x;
  EXPECT_NEAR(flash, meet, deepest / 2 + 0.01f) << "the flash is centred between the two meeting points";
  EXPECT_NEAR(scene::find(strike.leftStrikes ? "leftHand" : "righthand")->position().x,
              strike.leftStrikes ? -halfWidth() : halfWidth(), 1e-4f);
}

TEST_P(StrikeCase, TheStrikerReachesTheStruckHandAndTheFlashSitsWhereTheyMeet) {
  openMatch(GameMode::TwoPlayers);
  run(3.5);
  expectTheStrikeMeets();
}

// A match built on a 9:16 screen and then resized to the phone's shape strikes as one built there.
TEST_P(StrikeCase, AfterAResizeTheStrikeStillMeets) {
  NullRenderDevice start(540, 960);
  Runtime::get().devices().setRender(&start);
  openMatch(GameMode::TwoPlayers);
  run(3.5);
  Runtime::get().devices().setRender(&screen.device);
  Runtime::get().screenResized();
  step();
  expectTheStrikeMeets();
}

INSTANTIATE_TEST_SUITE_P(
    Phones, StrikeCase,
    ::testing::Combine(::testing::ValuesIn(kPhones),
                       ::testing::Values(Strike{"tas", "makas", true}, Strike{"tas", "kagit", false},
                                         Strike{"makas", "kagit", true}, Strike{"kagit", "makas", false})));

// ---- the backgrounds under the camera shake ----------------------------------------------------

TEST_P(MatchOnPhone, TheBackgroundsReachPastTheViewByTheCameraShake) {
  openMatch(GameMode::TwoPlayers);
  step();  // the backgrounds size and place themselves when they start
  // A thousandth of a world unit is far below one pixel.
  const float reachX = halfWidth() + kit::kShakeReach - 1e-3f, reachY = halfHeight() + kit::kShakeReach - 1e-3f;

  Extent gradient = worldExtent(*scene::find("bg"));
  EXPECT_LE(gradient.left, -reachX);
  EXPECT_GE(gradient.right, reachX);
  EXPECT_LE(gradient.bottom, -reachY);
  EXPECT_GE(gradient.top, reachY);

  // The tiles scroll sideways; upwards and downwards they always reach past the shake.
  ScreenObject* tiles = scene::find("BackgroundTiles");
  ASSERT_NE(tiles, nullptr);
  int shownTiles = 0;
  for (const auto& tile : tiles->children()) {
    if (!tile->shownSelf()) continue;
    ++shownTiles;
    Rect b = tile->spriteBounds();
    EXPECT_LE(b.y, -reachY);
    EXPECT_GE(b.y + b.h, reachY);
  }
  EXPECT_EQ(shownTiles, 2);

  for (const char* backdrop : {"winnerScreen", "pauseScreen"}) {
    Extent cover = worldExtent(*scene::find(backdrop, false));
    EXPECT_LE(cover.left, -reachX) << backdrop;
    EXPECT_GE(cover.right, reachX) << backdrop;
    EXPECT_LE(cover.bottom, -reachY) << backdrop;
    EXPECT_GE(cover.top, reachY) << backdrop;
  }
}

// ---- the result's buttons ----------------------------------------------------------------------

class ResultOnPhone : public MatchOnPhone {
 protected:
  // Player one wins a two-player match; the result's tray rises.
  void playToTheResult() {
    openMatch(GameMode::TwoPlayers);
    for (int round = 0; round < Settings::healthScaleStep; ++round) {
      controls->P1SelectMove("tas");
      controls->OpponentSelectMove("makas");
      run(3.2);
    }
    ASSERT_TRUE(Settings::gameOver);
    run(3.0);
  }
  void expectTheTrayAboveTheBanner() {
    const float bannerTop = -halfHeight() + AdBannerStrip::kHeight / 100;
    ScreenObject* holder = scene::find("winnerScreen")->findChild("menuHolder");
    ASSERT_NE(holder, nullptr);
    for (const char* part : {"panel", "replayBtn", "homeBtn"}) {
      ScreenObject* o = holder->findChild(part);
      ASSERT_NE(o, nullptr) << part;
      EXPECT_GT(worldExtent(*o).bottom, bannerTop) << part;
      EXPECT_LT(worldExtent(*o).bottom, bannerTop + 0.4f) << part << " stays near the banner";
    }
  }
};

TEST_P(ResultOnPhone, TheReplayAndHomeTraySitsAboveTheBannerAdvert) {
  ASSERT_NO_FATAL_FAILURE(playToTheResult());
  expectTheTrayAboveTheBanner();
}

TEST_P(ResultOnPhone, TheTrayKeepsAboveTheBannerWhenTheScreenChangesSize) {
  // Built on a screen of another shape (a window takes its size after the game has started),
  // then given this phone's size.
  const bool portrait = GetParam().width * 16 == GetParam().height * 9;
  NullRenderDevice start = portrait ? NullRenderDevice(1080, 2520) : NullRenderDevice(540, 960);
  Runtime::get().devices().setRender(&start);
  ASSERT_NO_FATAL_FAILURE(playToTheResult());
  Runtime::get().devices().setRender(&screen.device);
  Runtime::get().screenResized();
  run(0.5);
  expectTheTrayAboveTheBanner();
}

INSTANTIATE_TEST_SUITE_P(Phones, ResultOnPhone, ::testing::ValuesIn(kPhones));

INSTANTIATE_TEST_SUITE_P(Phones, MatchOnPhone, ::testing::ValuesIn(kPhones));

}  // namespace
}  // namespace rps::testing
