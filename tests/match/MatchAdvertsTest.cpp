// The adverts of the match screen: the banner hidden while playing and shown with the pause
// and result panels, the interstitials of the pause button and the result, and the game clock
// standing still while one is open.
#include <gtest/gtest.h>

#include "ads/FakeAdSdk.h"
#include "match/WinnerScreen.h"
#include "matchmaking/MatchOpponent.h"
#include "platform/Ads.h"
#include "platform/Time.h"
#include "support/MatchFixture.h"

namespace rps::testing {
namespace {

class MatchAdvertsTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    ads::setSdk(&sdk);
    MatchOpponent::handOver(DrawnOpponent{"Ada", "tr", "female", nullptr});
  }
  void TearDown() override {
    MatchFixture::TearDown();
    Runtime::get().clock().setRate(1);
    ads::setSdk(nullptr);
  }
  FakeBanner& banner() { return sdk.banner(); }
  FakeInterstitial& interstitial() { return sdk.interstitial(); }
  WinnerScreen* result() const { return scene::find("winnerScreen", false)->getComponent<WinnerScreen>(); }

  FakeAdSdk sdk;
};

TEST_F(MatchAdvertsTest, TheMatchScreenHidesTheBanner) {
  openMatch(GameMode::DrawnOpponent);
  ASSERT_EQ(sdk.banners.size(), 1u);
  EXPECT_EQ(banner().hides, 1);
  run(3);
  EXPECT_EQ(banner().hides, 1);
}

TEST_F(MatchAdvertsTest, ThePauseButtonAsksForAnInterstitialAndTheDropShowsTheBannerUntilResume) {
  openMatch(GameMode::TwoPlayers);
  interstitial().loaded = true;
  // Compared as a difference, because opening the match may already have used the banner.
  const int shownBefore = banner().shows;
  tap("pauseButton");
  EXPECT_EQ(interstitial().shows, 1);
  run(0.4);
  EXPECT_EQ(banner().shows, shownBefore) << "the banner comes with the panel, after the fade";
  // The two runs place the banner between 0.4 and 0.6 s after the tap.
  run(0.2);
  EXPECT_EQ(banner().shows, shownBefore + 1);
  run(1.0);
  const int hiddenBefore = banner().hides;
  tap("resumeBtn");
  EXPECT_EQ(banner().hides, hiddenBefore + 1);
}

TEST_F(MatchAdvertsTest, APauseWithNoInterstitialReadyLoadsOneAndOpensAtOnce) {
  openMatch(GameMode::TwoPlayers);
  const int loadsBefore = interstitial().loads;
  tap("pauseButton");
  EXPECT_EQ(interstitial().shows, 0);
  // No time has run since the tap, so both the load and the pause screen come from the tap itself.
  EXPECT_EQ(interstitial().loads, loadsBefore + 1);
  EXPECT_TRUE(scene::find("pauseScreen"));
}

TEST_F(MatchAdvertsTest, TheResultAsksForAnInterstitialAndShowsTheBannerWhenItsBackdropHasFadedIn) {
  openMatch(GameMode::DrawnOpponent);
  interstitial().loaded = true;
  const int shownBefore = banner().shows;
  // Nobody taps, so the match ends by itself within these 11 seconds.
  ASSERT_TRUE(runUntil([] { return Settings::gameOver; }, 11));
  EXPECT_EQ(interstitial().shows, 1);
  run(0.45);
  EXPECT_EQ(banner().shows, shownBefore);
  run(0.1);
  EXPECT_EQ(banner().shows, shownBefore + 1);
}

TEST_F(MatchAdvertsTest, AnOpenInterstitialHoldsTheOpponentsAnswerAndThePanelsRise) {
  openMatch(GameMode::DrawnOpponent);
  interstitial().loaded = true;
  ASSERT_TRUE(runUntil([] { return Settings::gameOver; }, 11));
  interstitial().onAdOpening.raise();
  ASSERT_EQ(sdk.interstitials.size(), 1u);
  ASSERT_TRUE(logged("ad openned"));
  // The rest of the test means something only if the clock has stopped; with a running clock the
  // ten seconds below would bring the answer and the panel.
  ASSERT_EQ(Time::rate(), 0.0f);
  ScreenObject* panel = scene::find("winnerScreen", false)->child(0);
  const float parked = panel->position().y;
  run(10);
  EXPECT_EQ(result()->opponentBalon->localScale().x, 0.0f) << "no answer while the advert is open";
  EXPECT_FLOAT_EQ(panel->position().y, parked);
  interstitial().onAdClosed.raise();
  // The waiting starts over only now: 4.1 s of running clock are enough for both the answer and
  // the panel's rise.
  run(4.1);
  EXPECT_NE(result()->opponentBalon->child(1)->text()->text, "");
  EXPECT_FLOAT_EQ(panel->localPosition().y, 40.0f);
}

TEST_F(MatchAdvertsTest, TheBackKeyWaitsWhileAnInterstitialIsOpen) {
  openMatch(GameMode::TwoPlayers);
  interstitial().loaded = true;
  tap("pauseButton");
  interstitial().onAdOpening.raise();
  Runtime::get().input().queueKey(Key::Back, true);
  run(0.1);
  Runtime::get().input().queueKey(Key::Back, false);
  EXPECT_TRUE(scene::find("pauseScreen")) << "the advert took the key, not the pause screen";
  interstitial().onAdClosed.raise();
  Runtime::get().input().queueKey(Key::Back, true);
  run(0.1);
  EXPECT_FALSE(scene::find("pauseScreen"));
}

// The back key pauses a two-player match as the pause button does, its interstitial included.
TEST_F(MatchAdvertsTest, TheBackKeyPausesWithThePauseButtonsInterstitial) {
  openMatch(GameMode::TwoPlayers);
  interstitial().loaded = true;
  Runtime::get().input().queueKey(Key::Back, true);
  run(0.1);
  Runtime::get().input().queueKey(Key::Back, false);
  EXPECT_EQ(interstitial().shows, 1);
  EXPECT_TRUE(scene::find("pauseScreen"));
}

// While the advert is open a pad's Start is the advert's: it neither pauses again nor resumes.
TEST_F(MatchAdvertsTest, APadsStartWaitsWhileAnInterstitialIsOpen) {
  openMatch(GameMode::TwoPlayers);
  interstitial().loaded = true;
  Gamepads& pads = Runtime::get().input().gamepads();
  pads.queueConnected(0, true);
  auto pressStart = [&] {
    pads.queueButton(0, PadButton::Start, true);
    run(0.05);
    pads.queueButton(0, PadButton::Start, false);
    run(0.05);
  };
  pressStart();
  ASSERT_EQ(interstitial().shows, 1);
  interstitial().onAdOpening.raise();
  pressStart();
  EXPECT_EQ(interstitial().shows, 1);
  EXPECT_TRUE(scene::find("pauseScreen")) << "the advert took Start, not the resume button";
  interstitial().onAdClosed.raise();
  run(1.6);
  pressStart();
  EXPECT_FALSE(scene::find("pauseScreen")) << "one Start ends the pause";
}

}  // namespace
}  // namespace rps::testing
