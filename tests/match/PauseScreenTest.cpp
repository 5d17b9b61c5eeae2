// The pause screen and the ways out of a match, driven through the real match screen, its
// buttons, the back key and the game clock.
#include <gtest/gtest.h>

#include "match/HealthBar.h"
#include "match/PauseScreen.h"
#include "match/WinnerScreen.h"
#include "platform/Time.h"
#include "presentation/GameResolution.h"
#include "support/MatchFixture.h"

namespace rps::testing {
namespace {

class PauseTest : public MatchFixture {
 protected:
  // A stand-in menu for the way home, unless the real one is there.
  static void ensureMenuScreen() {
    if (!Screens::exists("WelcomeScene"))
      Screens::add({"WelcomeScene", 1, [] { ScreenObject::create("standInMenu"); }});
  }
  ScreenObject* overlay() const { return scene::find("pauseScreen", false); }
  ScreenObject* panel() const { return overlay()->child(0); }
  float panelY() const { return panel()->position().y; }
  float parkedY() const { return GameResolution::live()->camHeight + 2; }
  float backdropAlpha() const { return overlay()->image()->color.a; }
  void pressBack() {
    Runtime::get().input().queueKey(Key::Back, true);
    Runtime::get().step(kFrame);
    Runtime::get().input().queueKey(Key::Back, false);
    Runtime::get().step(kFrame);
  }
  // Plays rounds that player one wins until the opponent has taken `blows`.
  void strikePlayerTwo(int blows) {
    for (int i = 0; i < blows; ++i) {
      tap("p1Rock");
      tap("opScissors");
      run(3.2);
    }
  }
};

TEST_F(PauseTest, TheOverlayIsHiddenWithItsPanelParkedAboveTheScreen) {
  openMatch(GameMode::TwoPlayers);
  EXPECT_FALSE(overlay()->shownSelf());
  EXPECT_FLOAT_EQ(panelY(), parkedY());
  EXPECT_EQ(panel()->name(), "menuHolder");
}

TEST_F(PauseTest, ThePauseButtonFadesTheBackdropInThenDropsThePanelInOneSecond) {
  openMatch(GameMode::TwoPlayers);
  // Read before the pause, because the fade starts well below this value and has to end exactly on
  // it.
  const float ownAlpha = backdropAlpha();
  tap("pauseButton");
  ASSERT_TRUE(overlay()->shownSelf());
  EXPECT_LT(backdropAlpha(), ownAlpha * 0.3f);
  // At 0.4 s the fade still runs and the panel is parked; at 0.6 s the backdrop is full and the
  // panel moves; at 1.6 s the panel has reached height 1.
  run(0.4);
  EXPECT_FLOAT_EQ(panelY(), parkedY()) << "the panel waits for the fade";
  EXPECT_EQ(scene::find("pauseScreen/title")->text()->text, "PAUSED");
  run(0.2);
  EXPECT_FLOAT_EQ(backdropAlpha(), ownAlpha);
  EXPECT_LT(panelY(), parkedY());
  run(1.0);
  EXPECT_FLOAT_EQ(panelY(), 1.0f);
}

TEST_F(PauseTest, TheTitleIsTurkishInTurkey) {
  // Set before the match opens, so text chosen while the screen is being built sees the region as
  // well.
  Runtime::get().regionCode = "TR";
  openMatch(GameMode::TwoPlayers);
  run(0.1);
  tap("pauseButton");
  EXPECT_EQ(scene::find("pauseScreen/title")->text()->text, "DURAKLATILDI");
}

TEST_F(PauseTest, TheBackdropCatchesPressesMeantForTheMoveButtons) {
  openMatch(GameMode::TwoPlayers);
  tap("pauseButton");
  // Two seconds cover both the fade and the drop, so the taps below meet the finished pause
  // screen.
  run(2);
  tap("p1Rock");
  tap("opScissors");
  EXPECT_FALSE(controls->playerMove().has_value());
  EXPECT_FALSE(controls->opponentChoice().has_value());
}

TEST_F(PauseTest, ResumeDuringTheDropStopsThePanelAndHidesTheOverlayAtOnce) {
  openMatch(GameMode::TwoPlayers);
  tap("pauseButton");
  // The fade ends before 0.6 s and the drop at about 1.6 s, so 0.7 s falls inside the drop. The
  // two asserts confirm it.
  run(0.7);  // the panel is on its way down
  ASSERT_LT(panelY(), parkedY());
  ASSERT_GT(panelY(), 1.0f);
  tap("resumeBtn");
  EXPECT_FALSE(overlay()->shownSelf());
  float stoppedAt = panelY();
  // The drop had less than a second left, so a panel that was still moving would have reached
  // height 1 within this run.
  run(1.5);
  EXPECT_FLOAT_EQ(panelY(), stoppedAt) << "stopped where it stood";
  // The next pause starts from the parked panel again.
  tap("pauseButton");
  EXPECT_FLOAT_EQ(panelY(), parkedY());
  run(1.6);
  EXPECT_FLOAT_EQ(panelY(), 1.0f);
}

TEST_F(PauseTest, ResumeAfterACompletedDropThenPauseAgainDropsFromAboveAgain) {
  openMatch(GameMode::TwoPlayers);
  tap("pauseButton");
  run(1.6);
  tap("resumeBtn");
  EXPECT_FALSE(overlay()->shownSelf());
  tap("pauseButton");
  // The panel stood at height 1 when the match resumed. It has to be back at the parked height
  // while the second fade runs, or there would be nothing to drop.
  run(0.4);
  EXPECT_FLOAT_EQ(panelY(), parkedY());
  run(1.2);
  EXPECT_FLOAT_EQ(panelY(), 1.0f);
}

TEST_F(PauseTest, ResumeDuringTheFadeKeepsThePanelParkedAndTheBackdropItsOwnOpacity) {
  openMatch(GameMode::TwoPlayers);
  const float ownAlpha = backdropAlpha();
  tap("pauseButton");
  run(0.2);
  controls->ResumeGame();
  // Longer than fade and drop together: a drop still waiting for its turn would move the panel,
  // and a fade cut short would leave the backdrop too faint.
  run(2);
  EXPECT_FALSE(overlay()->shownSelf());
  EXPECT_FLOAT_EQ(panelY(), parkedY());
  EXPECT_FLOAT_EQ(backdropAlpha(), ownAlpha);
}

TEST_F(PauseTest, ThePauseScreenDoesNotStopTheRound) {
  openMatch(GameMode::TwoPlayers);
  tap("p1Paper");
  tap("opRock");
  // Opened directly once both moves are in, so the shake and the reveal have to play out under the
  // overlay. Paper beats rock, so the blow lands on the opponent.
  controls->showPauseScreen();
  ASSERT_TRUE(runUntil([&] { return logged("kagit tas - Winner is leftHand"); }, 3));
  ASSERT_TRUE(runUntil([&] { return controls->opponentDamage() == 1; }, 1));
}

TEST_F(PauseTest, ReplayInTheTwoPlayerMatchIsFreeAndStartsWithFullHealth) {
  openMatch(GameMode::TwoPlayers);
  run(0.1);
  // The full scale of this match is the yardstick for both bars of the fresh one.
  const float fullHealth = controls->opponentBar()->getComponent<HealthBar>()->targetScale();
  strikePlayerTwo(2);
  ASSERT_EQ(controls->opponentDamage(), 2);
  ASSERT_LT(controls->opponentBar()->getComponent<HealthBar>()->targetScale(), fullHealth);
  tap("pauseButton");
  run(1.6);
  // A reference that can be asked whether its object is gone; a plain pointer could not be tested
  // after the replay.
  ObjectRef oldRoot = controls->object().ref();
  tap("replayBtn");
  run(0.1);
  EXPECT_TRUE(oldRoot.expired());
  EXPECT_EQ(Screens::current(), "GameScreen");
  // The old match's root has been destroyed, so the new controls come from live() and not from the
  // fixture's pointer.
  GameControls* fresh = GameControls::live();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->opponentDamage(), 0);
  EXPECT_EQ(fresh->playerDamage(), 0);
  run(0.1);
  EXPECT_FLOAT_EQ(fresh->opponentBar()->getComponent<HealthBar>()->targetScale(), fullHealth);
  EXPECT_FLOAT_EQ(fresh->playerHealthBar()->getComponent<HealthBar>()->targetScale(), fullHealth);
  EXPECT_FALSE(Settings::gameOver);
  EXPECT_EQ(saves->Load().playerCoin, 100);
  // The fresh match plays as the first one did.
  tap("p1Rock");
  tap("opScissors");
  ASSERT_TRUE(runUntil([&] { return fresh->opponentDamage() == 1; }, 3));
}

TEST_F(PauseTest, ReplayFromTheTwoPlayerResultIsImmediateAndFree) {
  openMatch(GameMode::TwoPlayers);
  strikePlayerTwo(5);
  ASSERT_TRUE(Settings::gameOver);
  // The button panel finishes rising 2.5 s after the result appears.
  run(2.6);  // the result's buttons have risen
  // The pause screen has a replayBtn of its own, so the path names the overlay.
  tap("winnerScreen/replayBtn");
  run(0.1);
  ASSERT_NE(GameControls::live(), nullptr);
  EXPECT_EQ(GameControls::live()->opponentDamage(), 0);
  EXPECT_FALSE(Settings::gameOver);
  EXPECT_EQ(saves->Load().playerCoin, 100);
}

TEST_F(PauseTest, HomeFromThePauseScreenGoesToTheMenuWithTheMatchNotOver) {
  ensureMenuScreen();
  openMatch(GameMode::TwoPlayers);
  tap("pauseButton");
  run(1.6);
  tap("homeBtn");
  run(0.1);
  EXPECT_EQ(Screens::current(), "WelcomeScene");
  EXPECT_FALSE(Settings::gameOver);
  // Leaving the match takes its controls along, so live() has nothing to return.
  EXPECT_EQ(GameControls::live(), nullptr);
}

TEST_F(PauseTest, HomeFromTheResultClearsTheFinishedMatch) {
  ensureMenuScreen();
  openMatch(GameMode::TwoPlayers);
  strikePlayerTwo(5);
  ASSERT_TRUE(Settings::gameOver);
  run(2.6);
  tap("winnerScreen/homeBtn");
  run(0.1);
  EXPECT_EQ(Screens::current(), "WelcomeScene");
  EXPECT_FALSE(Settings::gameOver);
}

// ---- the back key ----------------------------------------------------------------------------

TEST_F(PauseTest, TheBackKeyPausesTheTwoPlayerMatchAndASecondPressResumes) {
  openMatch(GameMode::TwoPlayers);
  pressBack();
  EXPECT_TRUE(overlay()->shownSelf());
  run(1.6);
  EXPECT_FLOAT_EQ(panelY(), 1.0f);
  pressBack();
  EXPECT_FALSE(overlay()->shownSelf());
  // Closing after a finished drop puts the panel back at its parked height, whereas closing in
  // mid-drop leaves it where it stopped.
  EXPECT_FLOAT_EQ(panelY(), parkedY());
}

TEST_F(PauseTest, TheBackKeyDoesNothingDuringARoundAgainstADrawnOpponent) {
  openMatch(GameMode::DrawnOpponent);
  run(0.5);
  // The bar drains with game time. The two frames spent in pressBack are enough to make it
  // shorter, unless the key had paused the round.
  float bar = controls->playerTimeBar()->localScale().x;
  pressBack();
  EXPECT_FALSE(overlay()->shownSelf());
  EXPECT_EQ(Screens::current(), "GameScreen");
  EXPECT_LT(controls->playerTimeBar()->localScale().x, bar) << "the round goes on";
}

TEST_F(PauseTest, TheBackKeyClosesThePauseScreenOpenedAgainstADrawnOpponent) {
  openMatch(GameMode::DrawnOpponent);
  // The back key does not open the pause screen in this mode, so the test opens it directly.
  controls->showPauseScreen();
  run(1.6);
  ASSERT_TRUE(overlay()->shownSelf());
  pressBack();
  EXPECT_FALSE(overlay()->shownSelf());
  EXPECT_EQ(Screens::current(), "GameScreen");
}

TEST_F(PauseTest, TheBackKeyClosesAWarningOverTheResultBeforeGoingHome) {
  ensureMenuScreen();
  openMatch(GameMode::TwoPlayers);
  strikePlayerTwo(5);
  ASSERT_TRUE(scene::find("winnerScreen"));
  controls->showWarning("Not Enough Coins!");
  run(1.0);
  pressBack();
  EXPECT_FALSE(scene::find("warningCanvas")) << "the warning on top goes first";
  EXPECT_TRUE(scene::find("winnerScreen"));
  // A screen change shows after further frames have run, so a wrong move to the menu would come to
  // light here.
  run(0.1);
  EXPECT_EQ(Screens::current(), "GameScreen");
  pressBack();
  run(0.1);
  EXPECT_EQ(Screens::current(), "WelcomeScene");
}

TEST_F(PauseTest, TheBackKeyOnTheResultGoesHome) {
  ensureMenuScreen();
  for (GameMode mode : {GameMode::DrawnOpponent, GameMode::TwoPlayers}) {
    SCOPED_TRACE("mode " + std::to_string(gameModeNumber(mode)));
    // Each pass ends a match, so the flag is cleared before the next one opens.
    Settings::gameOver = false;
    openMatch(mode);
    if (mode == GameMode::DrawnOpponent)
      ASSERT_TRUE(runUntil([] { return Settings::gameOver; }, 11));  // the time bar ran out
    else
      strikePlayerTwo(5);
    ASSERT_TRUE(scene::find("winnerScreen"));
    // Pressed right away: the back key need not wait for the result's buttons to rise.
    pressBack();
    run(0.1);
    EXPECT_EQ(Screens::current(), "WelcomeScene");
    EXPECT_FALSE(Settings::gameOver);
  }
}

}  // namespace
}  // namespace rps::testing
