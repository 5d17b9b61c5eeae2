// The round of a match, driven through the real match screen, its buttons and the game clock.
#include <gtest/gtest.h>

#include <cmath>

#include "match/WinnerScreen.h"
#include "matchmaking/MatchOpponent.h"
#include "platform/Time.h"
#include "profile/PlayerStatsFile.h"
#include "support/MatchFixture.h"

namespace rps::testing {
namespace {

// The button with which player one beats the given move: "tas" is rock, "kagit" paper, and any
// other name is taken as scissors. For "tas" the answer is p1Paper.
const char* beating(const std::string& move) {
  if (move == "tas") return "p1Paper";
  if (move == "kagit") return "p1Scissors";
  return "p1Rock";
}
// The button with which player one loses to the given move: for "tas" it is p1Scissors. Neither
// helper returns the move itself, so a round steered by them cannot end in a tie.
const char* losing(const std::string& move) {
  if (move == "tas") return "p1Scissors";
  if (move == "kagit") return "p1Rock";
  return "p1Paper";
}

class TwoPlayerMatch : public MatchFixture {
 protected:
  // The base set-up comes first, then the match opens, so each test starts with both players free
  // to press.
  void SetUp() override {
    MatchFixture::SetUp();
    openMatch(GameMode::TwoPlayers);
  }
  // One round: both press, then the shake, the reveal and the 1.5 s wait run out.
  void playRound(const char* p1Tag, const char* p2Tag) {
    tap(p1Tag);
    tap(p2Tag);
    run(3.2);
  }
  // Found even while the overlay is hidden; the optional result leaves room for a match without a
  // winner yet.
  std::optional<ResultKey> winnerKey() {
    return scene::find("winnerScreen", false)->getComponent<WinnerScreen>()->shownWinner();
  }
};

// The sides are named P1 and P2 once, by their badges; the name texts hold them unshown.
TEST_F(TwoPlayerMatch, TheBadgesNameTheSidesOnce) {
  for (const auto& [name, text] : {std::pair{"meNameText", "P1"}, std::pair{"opponentNameText", "P2"}}) {
    ScreenObject* label = scene::find(name, false);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text()->text, text);
    EXPECT_FALSE(label->shown()) << name;
  }
  EXPECT_TRUE(scene::find("p1Sprite"));
  EXPECT_TRUE(scene::find("p2Sprite"));
}

TEST_F(TwoPlayerMatch, FiveWinningRoundsEndTheMatchForPlayerOne) {
  // One blow a round: the fifth fills the opponent's damage and ends the match, which hides both
  // sets of buttons.
  for (int round = 0; round < 5; ++round) playRound("p1Rock", "opScissors");
  EXPECT_EQ(countLines("tas makas - Winner is leftHand"), 5);
  EXPECT_EQ(controls->opponentDamage(), 5);
  EXPECT_EQ(controls->playerDamage(), 0);
  EXPECT_EQ(winnerKey(), ResultKey::P1);
  EXPECT_TRUE(Settings::gameOver);
  EXPECT_FALSE(scene::find("p1KeyButtons", false)->shownSelf());
  EXPECT_FALSE(scene::find("opponentKeyButtons", false)->shownSelf());
  EXPECT_EQ(playedCount("victorySound"), 1);
}

TEST_F(TwoPlayerMatch, PlayerTwoWinsWithTheResultKeyP2AndEitherMayPressFirst) {
  for (int round = 0; round < 5; ++round) {
    tap("opPaper");  // the second player presses first
    tap("p1Rock");
    run(3.2);
  }
  // The line names player one's move first, although player two pressed first here.
  EXPECT_EQ(countLines("tas kagit - Winner is righthand"), 5);
  EXPECT_EQ(winnerKey(), ResultKey::P2);
  EXPECT_EQ(playedCount("victorySound"), 1);
}

TEST_F(TwoPlayerMatch, TheFirstPressGreysOutOnlyThatPlayersButtons) {
  tap("opPaper");
  ScreenObject* p1 = scene::find("p1Rock");
  // Player two pressed paper, but the test looks at rock: the whole set has to turn grey, not just
  // the pressed button.
  ScreenObject* p2 = scene::find("opRock");
  EXPECT_EQ(p2->image()->color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(p1->image()->color, (Color{1, 1, 1, 1}));
  EXPECT_FALSE(controls->playerMove().has_value());
  EXPECT_EQ(controls->opponentChoice(), "kagit");
}

TEST_F(TwoPlayerMatch, ATieShowsBothMovesStrikesNothingAndReopensAfterOneAndAHalfSeconds) {
  tap("p1Paper");
  tap("opPaper");
  ASSERT_TRUE(runUntil([&] { return logged("TIE"); }, 3));
  // The log line carries the time of the reveal itself, so the wait is measured from there and not
  // from the frame where the test noticed it.
  double reveal = firstLine("TIE")->gameTime;
  EXPECT_EQ(scene::find("leftHand")->sprite()->sprite->name, "hand_paper");
  EXPECT_EQ(scene::find("righthand")->sprite()->sprite->name, "hand_paper");
  // Checked from both sides: still busy at 1.4 s, idle within the next 0.2 s. The tolerance of
  // 0.02 s is slightly more than one frame at 60 frames a second.
  run(1.4);
  EXPECT_FALSE(controls->isIdle());
  ASSERT_TRUE(runUntil([&] { return controls->isIdle(); }, 0.2));
  EXPECT_NEAR(Time::time() - reveal, 1.5, 0.02);
  EXPECT_EQ(controls->playerDamage() + controls->opponentDamage(), 0);
  EXPECT_EQ(scene::find("p1Rock")->image()->color, (Color{1, 1, 1, 1}));
  EXPECT_FALSE(controls->playerMove().has_value());  // two players: both moves are cleared
  // These sounds belong to blows, and a tie strikes nobody.
  EXPECT_EQ(playedCount("tasSound") + playedCount("kagitSound") + playedCount("makasSound"), 0);
}

TEST_F(TwoPlayerMatch, TheShakePlaysItsSoundAtTheSecondFourthAndSixthSwing) {
  tap("p1Rock");
  tap("opRock");
  // The second press starts the shake, so the swings are timed from here.
  double shakeStart = Time::time();
  std::vector<double> shakes;
  // Kept outside the lambda, which runs again and again: each sound event is looked at once and
  // gets the time of the check that first saw it.
  std::size_t seen = 0;
  runUntil([&] {
    for (; seen < audio.events.size(); ++seen)
      if (audio.events[seen].name == "shakeSound" && audio.events[seen].action == "play")
        shakes.push_back(Time::time());
    return logged("TIE");
  });
  ASSERT_EQ(shakes.size(), 3u);
  // The swings take 0.25 s each, so the second ends at 0.5 s, the fourth at 1.0 s and the sixth at
  // 1.5 s.
  EXPECT_NEAR(shakes[0] - shakeStart, 0.5, 0.02);
  EXPECT_NEAR(shakes[1] - shakeStart, 1.0, 0.02);
  EXPECT_NEAR(shakes[2] - shakeStart, 1.5, 0.02);
  EXPECT_EQ(playedCount("moveSound"), 1);
  // The hands end where the shake put them down.
  EXPECT_NEAR(scene::find("leftHand")->position().y, 0.0f, 1e-4);
  EXPECT_NEAR(scene::find("leftHand")->rotation(), 0.0f, 1e-3);
}

TEST_F(TwoPlayerMatch, EveryBlowPlaysTheHitMoveSoundAMaleCryTheFlashAndTheCameraShake) {
  // Scissors win the round, so the blow carries the scissors' sound.
  playRound("p1Scissors", "opPaper");
  EXPECT_EQ(playedCount("makasSound"), 1);
  int cries = 0;
  for (const auto& p : played()) {
    // Searching back from position 0 matches at the start of the name alone, so "womanpain" is not
    // mistaken for a "pain" cry.
    EXPECT_EQ(p.rfind("womanpain", 0), std::string::npos) << "two players always cry with the male set";
    cries += p.rfind("pain", 0) == 0;
  }
  EXPECT_EQ(cries, 1);
  EXPECT_EQ(controls->opponentDamage(), 1);
}

TEST_F(TwoPlayerMatch, TheFifthBlowStillFlashesAndShakesTheCamera) {
  for (int round = 0; round < 4; ++round) playRound("p1Rock", "opScissors");
  tap("p1Rock");
  tap("opScissors");
  ASSERT_TRUE(runUntil([&] { return controls->opponentDamage() == 5; }, 3));
  run(0.1);
  EXPECT_GT(scene::find("crashImage")->localScale().x, 0.0f);
  Vec3 cam = Runtime::get().camera().position;
  EXPECT_GT(std::fabs(cam.x) + std::fabs(cam.y), 0.0f);
  run(1.0);
  EXPECT_EQ(Runtime::get().camera().position, (Vec3{0, 0, -10}));
}

TEST_F(TwoPlayerMatch, WithTheScreenShakeOffABlowLandsWithoutTheFlashOrTheCameraShake) {
  Settings::device.shake = false;
  tap("p1Rock");
  tap("opScissors");
  ASSERT_TRUE(runUntil([&] { return controls->opponentDamage() == 1; }, 3));
  for (int frame = 0; frame < 30; ++frame) {
    step();
    EXPECT_EQ(scene::find("crashImage")->localScale().x, 0.0f);
    EXPECT_EQ(Runtime::get().camera().position, (Vec3{0, 0, -10}));
  }
  EXPECT_EQ(playedCount("tasSound"), 1) << "the blow still sounds";
}

// Player one is the player of the statistics in a match of two on one device.
TEST_F(TwoPlayerMatch, TheEndCountsForPlayerOneInModeOneAndShowsNoCoinChange) {
  for (int round = 0; round < 5; ++round) playRound("p1Scissors", "opRock");
  const ModeStats& twoPlayers = stats->stats().of(GameMode::TwoPlayers);
  EXPECT_EQ(twoPlayers, (ModeStats{1, 0, 1, 0, 0}));
  EXPECT_EQ(stats->stats().of(GameMode::DrawnOpponent), ModeStats{});
  EXPECT_FALSE(scene::find("coinChange", false)->shownSelf());
}

TEST_F(TwoPlayerMatch, NoTimeBarsRunAndNoCoinsChange) {
  EXPECT_FALSE(controls->playerTimeBar()->shownSelf());
  // Half as long again as the ten seconds in which a running bar would empty and end the match.
  run(15);
  EXPECT_FLOAT_EQ(controls->playerTimeBar()->localScale().x, 1.0f);
  EXPECT_FALSE(Settings::gameOver);
  for (int round = 0; round < 5; ++round) playRound("p1Rock", "opScissors");
  EXPECT_EQ(saves->Load().playerCoin, 100);
}

class DrawnOpponentMatch : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    MatchOpponent::handOver(DrawnOpponent{"Ada", "tr", "female", nullptr});
    Settings::userName = "Deniz";
  }
  // Plays one round the player wins (true) or loses (false).
  void playRound(bool win) {
    ASSERT_TRUE(runUntil(
        [&] { return controls->isIdle() && controls->opponentHasChosen() && !controls->playerHasChosen(); }, 5));
    const std::string move = *controls->opponentChoice();
    tap(win ? beating(move) : losing(move));
    run(3.3);
  }
  float playerBar() const { return controls->playerTimeBar()->localScale().x; }
};

TEST_F(DrawnOpponentMatch, TheOpponentsFirstChoiceComesTwoToThreeSecondsAfterTheScreenOpens) {
  openMatch(GameMode::DrawnOpponent);
  double opened = Time::time();
  ASSERT_TRUE(runUntil([&] { return logged("Opponent Selected Move"); }, 4));
  double at = firstLine("Opponent Selected Move")->gameTime - opened;
  // The lower bound allows for rounding, the upper one for the frame in which the choice is made.
  EXPECT_GE(at, 2.0 - 1e-6);
  EXPECT_LE(at, 3.0 + 1.0 / 60);
}

TEST_F(DrawnOpponentMatch, ThePlayersBarEmptiesInTenSecondsAndLosesTheMatch) {
  openMatch(GameMode::DrawnOpponent);
  run(5.0);
  // Half of the ten seconds leaves half of the bar.
  EXPECT_NEAR(playerBar(), 0.5f, 0.01f);
  ASSERT_TRUE(runUntil([&] { return Settings::gameOver; }, 6));
  // Game time itself is compared with 10, so the clock has to stand at zero when the match opens.
  EXPECT_NEAR(Time::time(), 10.0, 0.05);
  // An empty bar rests at this small scale, not at zero.
  EXPECT_FLOAT_EQ(playerBar(), 0.0035f);
  // The opponent wins without a blow: time alone decides, and the player's damage stays at 0.
  EXPECT_EQ(scene::find("winnerScreen", false)->getComponent<WinnerScreen>()->shownWinner(), ResultKey::Cpu);
  EXPECT_EQ(controls->playerDamage(), 0);
  EXPECT_EQ(playedCount("victorySound"), 0);
  EXPECT_EQ(saves->Load().playerCoin, 100);
}

TEST_F(DrawnOpponentMatch, PressingBeforeTheOpponentStopsTheBarAndTheShakeWaitsForItsChoice) {
  openMatch(GameMode::DrawnOpponent);
  run(0.5);
  tap("p1Rock");
  float stopped = playerBar();
  // About 1.5 s have passed since the match opened, and the opponent chooses after 2 s at the
  // earliest, so the player's move is still waiting alone.
  run(1.0);
  EXPECT_FLOAT_EQ(playerBar(), stopped);
  EXPECT_TRUE(controls->isIdle());
  ASSERT_TRUE(runUntil([&] { return logged("Opponent Selected Move"); }, 3));
  EXPECT_FALSE(controls->isIdle());  // the shake starts in the same frame
}

TEST_F(DrawnOpponentMatch, AWinPaysExactlyTwoHundredCoinsIntoTheSaveFile) {
  openMatch(GameMode::DrawnOpponent);
  for (int round = 0; round < 5; ++round) playRound(true);
  EXPECT_EQ(controls->opponentDamage(), 5);
  EXPECT_EQ(scene::find("winnerScreen", false)->getComponent<WinnerScreen>()->shownWinner(), ResultKey::P1);
  EXPECT_EQ(playedCount("victorySound"), 1);
  // A second SaveManager on the same folder shows what reached the file, not what the match holds
  // in memory: 100 + 200 = 300.
  SaveManager reread(dataDir.string());
  EXPECT_EQ(reread.Load().playerCoin, 300);
}

TEST_F(DrawnOpponentMatch, AWinFillsANearlyFullPurseToTheTopInsteadOfWrappingRound) {
  // 2147483600 + 200 would pass the largest int, 2147483647, by 153, so the purse has to stop at
  // that limit.
  saves->Load().playerCoin = 2147483600;
  saves->Save();
  openMatch(GameMode::DrawnOpponent);
  for (int round = 0; round < 5; ++round) playRound(true);
  SaveManager reread(dataDir.string());
  EXPECT_EQ(reread.Load().playerCoin, 2147483647);
}

TEST_F(DrawnOpponentMatch, ALossChangesNoCoins) {
  openMatch(GameMode::DrawnOpponent);
  for (int round = 0; round < 5; ++round) playRound(false);
  EXPECT_EQ(scene::find("winnerScreen", false)->getComponent<WinnerScreen>()->shownWinner(), ResultKey::Cpu);
  EXPECT_EQ(playedCount("victorySound"), 0);
  SaveManager reread(dataDir.string());
  EXPECT_EQ(reread.Load().playerCoin, 100);
}

// One line of the cry table. If the player wins, the opponent is struck and opponentSex decides;
// otherwise userGender does, and no value there gives the male set. The field highest is the
// largest number in the expected set.
struct CryCase {
  std::string opponentSex;
  std::optional<std::string> userGender;
  bool playerWins;
  std::string expectedPrefix;
  int highest;
};

TEST_F(DrawnOpponentMatch, TheCryFollowsTheStruckSidesGender) {
  const CryCase cases[] = {
      {"female", std::nullopt, true, "womanpain", 7},
      {"male", std::nullopt, true, "pain", 10},
      {"", std::nullopt, true, "womanpain", 7},
      {"male", std::nullopt, false, "pain", 10},
      {"male", "male", false, "pain", 10},
      {"male", "female", false, "womanpain", 7},
  };
  for (const CryCase& c : cases) {
    SCOPED_TRACE(c.opponentSex + " / " + c.userGender.value_or("<none>") +
                 (c.playerWins ? " / player hits" : " / player hit"));
    MatchOpponent::handOver(DrawnOpponent{"Ada", "tr", c.opponentSex, nullptr});
    Settings::userGender = c.userGender;
    audio.events.clear();
    lines.clear();
    Settings::gameOver = false;  // as leaving the last match does
    openMatch(GameMode::DrawnOpponent);
    for (int round = 0; round < 5; ++round) playRound(c.playerWins);
    int cries = 0;
    for (const auto& p : played()) {
      bool woman = p.rfind("womanpain", 0) == 0;
      bool man = !woman && p.rfind("pain", 0) == 0;
      if (!woman && !man) continue;
      ++cries;
      EXPECT_EQ(woman ? "womanpain" : "pain", c.expectedPrefix) << p;
      int number = std::stoi(p.substr(woman ? 9 : 4));
      EXPECT_GE(number, 1);
      EXPECT_LE(number, c.highest);
    }
    EXPECT_EQ(cries, 5);
  }
}

TEST_F(DrawnOpponentMatch, AStoppedClockHoldsTheBarsAndTheOpponentWhileTheHandsKeepCircling) {
  openMatch(GameMode::DrawnOpponent);
  run(1.0);
  float bar = playerBar();
  Vec3 hand = scene::find("leftHand")->position();
  // A rate of 0 stops game time while frames go on. Twenty seconds would empty the bar twice over,
  // so anything still counting would show.
  Time::setRate(0);
  run(20);
  EXPECT_FLOAT_EQ(playerBar(), bar);
  EXPECT_FALSE(logged("Opponent Selected Move"));
  EXPECT_NE(scene::find("leftHand")->position(), hand);
  Time::setRate(1);
  // One of the at most three seconds before the choice had already passed, so the rest fits into
  // this limit.
  ASSERT_TRUE(runUntil([&] { return logged("Opponent Selected Move"); }, 3));
}

TEST_F(DrawnOpponentMatch, AStallOfSecondsCountsAsAThirdOfASecond) {
  openMatch(GameMode::DrawnOpponent);
  float before = playerBar();
  // One frame of 5 s is cut to a third of a second. On a bar that lasts ten seconds that is 0.1 /
  // 3, or about 0.033 of its length.
  Runtime::get().step(5.0f);
  EXPECT_NEAR(before - playerBar(), 0.1f / 3.0f, 1e-4);
  EXPECT_FALSE(Settings::gameOver);
}

TEST_F(DrawnOpponentMatch, TheOpponentsBarStopsWhenItChoosesAndBothRefillAfterTheRound) {
  openMatch(GameMode::DrawnOpponent);
  ASSERT_TRUE(runUntil([&] { return logged("Opponent Selected Move"); }, 4));
  // Taken at the moment of the choice; a second later it must not have changed.
  float opponentBar = controls->opponentTimeBar()->localScale().x;
  run(1.0);
  EXPECT_FLOAT_EQ(controls->opponentTimeBar()->localScale().x, opponentBar);
  // Any move will do: one round cannot end the match, whether it is won, lost or tied.
  tap("p1Rock");
  ASSERT_TRUE(runUntil([&] { return !controls->isIdle(); }, 1));
  // Stops as soon as the match is idle again, before the refilled bars have had time to drain
  // visibly.
  ASSERT_TRUE(runUntil([&] { return controls->isIdle(); }, 4));
  EXPECT_FLOAT_EQ(controls->opponentTimeBar()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(playerBar(), 1.0f);
  run(0.5);
  EXPECT_LT(playerBar(), 1.0f);  // draining again in the next round
}

// ---- the result's coins and the statistics ------------------------------------------------------

struct EndCase {
  bool win;
  const char* coinChange;
  ModeStats counted;
};

TEST_F(DrawnOpponentMatch, TheResultShowsWhatTheMatchPaidOrCostAndTheStatisticsCountIt) {
  for (const EndCase& c : {EndCase{true, "+200", {1, 1, 0, 1, 1}}, EndCase{false, "-100", {1, 0, 1, 0, 0}}}) {
    stats = std::make_unique<PlayerStatsFile>(dataDir.string());
    PlayerStatsFile::instance = stats.get();
    std::filesystem::remove(stats->path());
    Settings::gameOver = false;  // as going home or a rematch leaves it
    openMatch(GameMode::DrawnOpponent);
    for (int round = 0; round < 5; ++round) playRound(c.win);
    ScreenObject* change = scene::find("coinChange", false);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->shownSelf()) << c.coinChange;
    EXPECT_EQ(change->text()->text, c.coinChange);
    EXPECT_EQ(stats->stats().of(GameMode::DrawnOpponent), c.counted) << c.coinChange;
    PlayerStatsFile reread(dataDir.string());
    EXPECT_EQ(reread.stats(), stats->stats()) << "the counts are on disk after the match";
  }
}

TEST_F(DrawnOpponentMatch, WinsInARowMakeTheBestStreakAndALossEndsTheRunningOne) {
  const bool results[] = {true, true, false, true};
  for (bool win : results) {
    Settings::gameOver = false;  // as going home or a rematch leaves it
    openMatch(GameMode::DrawnOpponent);
    for (int round = 0; round < 5; ++round) playRound(win);
  }
  EXPECT_EQ(stats->stats().of(GameMode::DrawnOpponent), (ModeStats{4, 3, 1, 1, 2}));
}

// ---- giving up -----------------------------------------------------------------------------------

class GiveUpTest : public DrawnOpponentMatch {
 protected:
  void SetUp() override {
    DrawnOpponentMatch::SetUp();
    openMatch(GameMode::DrawnOpponent);
    run(2.0);
  }
  void pressBack() {
    Runtime::get().input().queueKey(Key::Back, true);
    step();
    Runtime::get().input().queueKey(Key::Back, false);
    step();
  }
  bool cardOpen() { return scene::find("giveUpCard", false)->shownSelf(); }
  std::optional<ResultKey> winnerKey() {
    return scene::find("winnerScreen", false)->getComponent<WinnerScreen>()->shownWinner();
  }
};

TEST_F(GiveUpTest, TheBackKeyAsksAndHoldsTheClockWhileTheCardIsOpen) {
  pressBack();
  ASSERT_TRUE(cardOpen());
  EXPECT_EQ(Time::rate(), 0.0f);
  const float bar = playerBar();
  run(30.0);
  EXPECT_FLOAT_EQ(playerBar(), bar) << "the time bar is held";
  EXPECT_FALSE(Settings::gameOver);
  EXPECT_FALSE(logged("Opponent Selected Move")) << "so is the opponent's choice";
  EXPECT_NEAR(scene::find("giveUpCard/content", false)->position().y, 0.0f, 0.01f)
      << "the card drops in on the unscaled clock";
}

TEST_F(GiveUpTest, NoOrTheBackKeyAgainGoesOnWhereTheMatchWasHeld) {
  for (bool byKey : {false, true}) {
    pressBack();
    run(1.1);
    const float bar = playerBar();
    if (byKey)
      pressBack();
    else
      tap("giveUpCard/noButton");
    EXPECT_FALSE(cardOpen());
    EXPECT_EQ(Time::rate(), 1.0f);
    EXPECT_NEAR(playerBar(), bar, 0.01f);
    run(0.5);
    EXPECT_LT(playerBar(), bar) << "the bar runs again";
  }
  EXPECT_FALSE(Settings::gameOver);
}

TEST_F(GiveUpTest, YesEndsTheMatchAsALossAsATimeOutDoes) {
  pressBack();
  run(1.1);
  tap("giveUpCard/yesButton");
  EXPECT_EQ(Time::rate(), 1.0f);
  EXPECT_TRUE(Settings::gameOver);
  EXPECT_EQ(winnerKey(), ResultKey::Cpu);
  EXPECT_EQ(countLines("The player gives up the match"), 1);
  EXPECT_EQ(stats->stats().of(GameMode::DrawnOpponent), (ModeStats{1, 0, 1, 0, 0}));
  EXPECT_EQ(scene::find("coinChange", false)->text()->text, "-100");
  run(10.0);
  EXPECT_EQ(controls->playerDamage(), 0) << "no blow lands after the result";
  EXPECT_EQ(controls->opponentDamage(), 0);
  EXPECT_EQ(saves->Load().playerCoin, 100);
}

TEST_F(GiveUpTest, AGiveUpDuringTheShakeStopsTheRoundUnderWay) {
  ASSERT_TRUE(runUntil([&] { return controls->opponentHasChosen(); }, 3));
  tap(beating(*controls->opponentChoice()));
  run(0.5);
  ASSERT_FALSE(controls->isIdle());
  pressBack();
  run(1.1);
  tap("giveUpCard/yesButton");
  run(5.0);
  EXPECT_EQ(controls->opponentDamage(), 0);
  EXPECT_EQ(winnerKey(), ResultKey::Cpu);
  EXPECT_EQ(playedCount("victorySound"), 0);
  EXPECT_EQ(stats->stats().of(GameMode::DrawnOpponent).losses, 1);
}

}  // namespace
}  // namespace rps::testing
