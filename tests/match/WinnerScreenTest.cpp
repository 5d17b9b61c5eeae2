// The result screen and the rematch exchange, driven through the real match screen, its
// buttons and the game clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "match/WinnerScreen.h"
#include "matchmaking/MatchOpponent.h"
#include "platform/Time.h"
#include "platform/Web.h"
#include "presentation/GameResolution.h"
#include "support/MatchFixture.h"

namespace rps::testing {
namespace {

// The button with which player one beats the given move; any name other than "tas" and "kagit" is
// taken as scissors. The unnamed namespace keeps it apart from the function of the same name in
// the round tests.
const char* beating(const std::string& move) {
  if (move == "tas") return "p1Paper";
  if (move == "kagit") return "p1Scissors";
  return "p1Rock";
}

class ResultTest : public MatchFixture {
 protected:
  // Two and a half frames at 60 a second, about 0.042 s: the play in times that can be observed
  // only from frame to frame.
  static constexpr double kFrameSlack = 2.5 / 60;

  void SetUp() override {
    MatchFixture::SetUp();
    MatchOpponent::handOver(DrawnOpponent{"Ada", "tr", "female", nullptr});
    Settings::userName = "Deniz";
  }

  // Looked up on each call, because a rematch or a newly opened match replaces the overlay.
  WinnerScreen* result() const { return scene::find("winnerScreen", false)->getComponent<WinnerScreen>(); }
  ScreenObject* overlay() const { return scene::find("winnerScreen", false); }
  ScreenObject* part(const std::string& name) const { return scene::find("winnerScreen/" + name, false); }
  std::string balloonText(const char* balloon) const { return part(balloon)->child(1)->text()->text; }
  float balloonScale(const char* balloon) const { return part(balloon)->localScale().x; }
  bool replayButtonShown() const { return part("replayBtn")->shown(); }
  // Written to disk as well, because the rematch takes its fee from the record it reloads.
  void setCoins(int coins) {
    saves->Load().playerCoin = coins;
    saves->Save();
  }
  int savedCoins() const {
    // Read through a fresh manager, so the value comes from the file and not from the match's
    // memory.
    SaveManager reread(dataDir.string());
    return reread.Load().playerCoin;
  }

  // Seeds the random source so that its next uniform value is above one half, or not. The
  // first seed from `first` on that does it is taken, so a test repeats exactly.
  static void seedNextValue(bool aboveHalf, uint64_t first) {
    // About every second seed fits, so the search is short. Testing a seed uses up its first
    // value, hence the second call with the same seed: the next draw then repeats the value just
    // tested. A value of exactly 0.5 counts as not above.
    for (uint64_t seed = first;; ++seed) {
      Random::seed(seed);
      if ((Random::value() > 0.5f) == aboveHalf) {
        Random::seed(seed);
        return;
      }
    }
  }

  // A match against a drawn opponent that the player loses by letting the time bar run out;
  // the opponent's rematch decision is drawn as `opponentAgrees` asks.
  void loseByTimeOut(bool opponentAgrees, uint64_t firstSeed = 1) {
    // Cleared first, because a test may play several matches and the loop below stops on this
    // flag.
    Settings::gameOver = false;
    openMatch(GameMode::DrawnOpponent);
    ScreenObject* bar = controls->playerTimeBar();
    // Close to the end of the bar; then frame by frame, the seed set again before each, so
    // that the frame which ends the match starts from it.
    ASSERT_TRUE(runUntil([&] { return bar->localScale().x <= 0.3f * kFrame; }, 11));
    // The bar loses about 0.1 * kFrame a frame, so at 0.3 * kFrame no more than about three frames
    // are left and five tries are enough. The decision falls in the frame that ends the match, but
    // which one that is cannot be known beforehand, so each gets the seed.
    for (int frame = 0; frame < 5 && !Settings::gameOver; ++frame) {
      seedNextValue(opponentAgrees, firstSeed);
      Runtime::get().step(kFrame);
    }
    ASSERT_TRUE(Settings::gameOver);
    // The start of the result, from which the answer and the rise of the buttons are timed.
    shownAt = Time::time();
    // Confirms that the seeded value really was the one that decided.
    ASSERT_EQ(result()->opponentWantsAgain(), opponentAgrees);
  }

  // A match against a drawn opponent that the player wins in five rounds.
  void winFiveRounds() {
    Settings::gameOver = false;
    openMatch(GameMode::DrawnOpponent);
    for (int round = 0; round < 5; ++round) {
      ASSERT_TRUE(runUntil(
          [&] { return controls->isIdle() && controls->opponentHasChosen() && !controls->playerHasChosen(); }, 5));
      tap(beating(*controls->opponentChoice()));
      // No run after the fifth tap, so that the wait below stops in the frame that ends the match
      // and shownAt is right.
      if (round < 4) run(3.3);
    }
    ASSERT_TRUE(runUntil([] { return Settings::gameOver; }, 3));
    shownAt = Time::time();
  }

  // The buttons have risen 2.5 s after the result. If a test has already waited longer, say until
  // an answer at 3 s, nothing more is run.
  void waitForButtons() { run(std::max(0.0, shownAt + 2.6 - Time::time())); }

  // Runs until the match screen has been loaded afresh; the time it took, or a negative value.
  double timeUntilReload(double limit) {
    // The overlay dies with its screen, so its expired reference marks the reload. A caller that
    // expects no rematch checks for the negative result.
    ObjectRef shown = overlay()->ref();
    double from = Time::time();
    if (!runUntil([&] { return shown.expired(); }, limit)) return -1;
    return Time::time() - from;
  }

  double shownAt = 0;
};

// ---- what the result shows ---------------------------------------------------------------------

TEST_F(ResultTest, ALossHidesTheSunRaysAndCrownsTheOpponentWhoseCrownDropsIn) {
  // This match just shows where the crown rests; loseByTimeOut opens another one for the actual
  // test.
  openMatch(GameMode::DrawnOpponent);
  const float crownRest = part("opponentCrown")->position().y;
  ASSERT_LT(crownRest, 0.5f) << "the crown rests below the point it drops from";
  // An ASSERT that fails inside a helper leaves just the helper. This wrapper ends the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
  EXPECT_EQ(result()->shownWinner(), ResultKey::Cpu);
  EXPECT_FALSE(part("sunray")->shownSelf());
  EXPECT_FALSE(part("meCrown")->shownSelf());
  EXPECT_TRUE(part("opponentCrown")->shown());
  // The match ended in this very frame, so the crown has hardly left its starting height of 1.
  EXPECT_NEAR(part("opponentCrown")->position().y, 1.0f, 0.05f);
  EXPECT_EQ(part("victory")->image()->sprite->name, "headline_lose");
  run(1.05);
  EXPECT_FLOAT_EQ(part("opponentCrown")->position().y, crownRest);
}

TEST_F(ResultTest, AWinCrownsThePlayerAndTurnsTheGrowingSunRays) {
  ASSERT_NO_FATAL_FAILURE(winFiveRounds());
  EXPECT_EQ(result()->shownWinner(), ResultKey::P1);
  EXPECT_TRUE(part("sunray")->shown());
  EXPECT_TRUE(part("meCrown")->shown());
  EXPECT_FALSE(part("opponentCrown")->shownSelf());
  ScreenObject* headline = part("victory");
  EXPECT_EQ(headline->image()->sprite->name, "headline_victory");
  // The headline takes the size of its new sprite, at 100 rect units to one world unit.
  EXPECT_FLOAT_EQ(headline->rectSize().x, headline->image()->sprite->worldWidth() * 100);
  EXPECT_LT(part("sunray")->localScale().x, 0.1f);
  run(1.05);
  EXPECT_FLOAT_EQ(part("sunray")->localScale().x, 1.0f);
  // Measured after the rays have finished growing, over exactly one second, so the difference is
  // the speed per second.
  float turned = part("sunray")->localRotation();
  run(1.0);
  EXPECT_NEAR(part("sunray")->localRotation() - turned, result()->sunRotationSpeed * 1.0f, 0.5f);
}

TEST_F(ResultTest, BothPlayersAreShownWithTheirNamesAndPictures) {
  static const unsigned pixels[4] = {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
  const TextureRef portrait = assets::texture(2, 2, pixels, false);
  MatchOpponent::handOver(DrawnOpponent{"Ada", "tr", "female", portrait});
  saves->Load().isGuestPlayer = true;
  saves->Save();
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
  run(0.1);
  EXPECT_TRUE(part("meHolder")->shown());
  EXPECT_TRUE(part("opponentHolder")->shown());
  EXPECT_FALSE(part("winnerImage")->shownSelf());
  EXPECT_FALSE(part("winnerIsImage")->shownSelf());
  EXPECT_EQ(part("meNameText")->text()->text, "DENIZ");
  EXPECT_EQ(part("opponentNameText")->text()->text, "ADA");
  EXPECT_EQ(part("meImage")->image()->sprite->texture, result()->guestPlayerSpriteAvatar->texture);
  EXPECT_EQ(part("opponentImage")->image()->sprite->texture, portrait) << "the search's picture, not a new one";
  EXPECT_EQ(part("opponentImage")->image()->sprite->rect.w, 2.0f);
  EXPECT_EQ(scene::find("opponentPictureFrame/opponentImage")->image()->sprite->texture, portrait);
  EXPECT_EQ(countLines("DisplayPHOTO"), 2);  // the match screen's and the result's
  EXPECT_FALSE(logged("Imaj yüklemede hata oluştu!"));
}

TEST_F(ResultTest, AnOpponentWithoutAPictureLeavesTheScenesPicture) {
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
  run(0.1);
  EXPECT_EQ(countLines("Imaj yüklemede hata oluştu!"), 2);  // the match screen's and the result's
  EXPECT_EQ(part("opponentImage")->image()->sprite->name, "no_photo");
  const SpriteRef& onMatch = scene::find("opponentPictureFrame/opponentImage")->image()->sprite;
  ASSERT_NE(onMatch, nullptr) << "the match screen behind shows an empty frame";
  EXPECT_EQ(onMatch->name, "no_photo") << "the match screen behind shows the same picture";
  EXPECT_TRUE(part("opponentHolder")->shown()) << "the rest of the result works";
}

struct TwoPlayerCase {
  const char* p1Tag;
  const char* p2Tag;
  ResultKey winner;
  const char* picture;
};

TEST_F(ResultTest, TheTwoPlayerResultShowsTheWinnersPictureAndNoPlayersOrBalloons) {
  // Player one plays rock in both cases; the second player's scissors or paper decide who wins.
  const TwoPlayerCase cases[] = {{"p1Rock", "opScissors", ResultKey::P1, "winner_p1"},
                                 {"p1Rock", "opPaper", ResultKey::P2, "winner_p2"}};
  for (const TwoPlayerCase& c : cases) {
    SCOPED_TRACE(c.picture);
    Settings::gameOver = false;
    openMatch(GameMode::TwoPlayers);
    for (int round = 0; round < 5; ++round) {
      tap(c.p1Tag);
      tap(c.p2Tag);
      run(3.2);
    }
    ASSERT_TRUE(Settings::gameOver);
    EXPECT_EQ(result()->shownWinner(), c.winner);
    EXPECT_TRUE(part("winnerImage")->shown());
    EXPECT_EQ(part("winnerImage")->image()->sprite->name, c.picture);
    EXPECT_FLOAT_EQ(part("winnerImage")->localScale().x, 0.5f);
    EXPECT_TRUE(part("winnerIsImage")->shown());
    EXPECT_EQ(part("victory")->image()->sprite->name, "headline_victory");
    EXPECT_TRUE(part("sunray")->shown());
    EXPECT_FALSE(part("meHolder")->shownSelf());
    EXPECT_FALSE(part("opponentHolder")->shownSelf());
    // Against a drawn opponent the answer comes within about 4 s, so ten seconds would bring out a
    // balloon that does not belong here.
    run(10);
    EXPECT_EQ(balloonScale("meBalon"), 0.0f);
    EXPECT_EQ(balloonScale("opponentBalon"), 0.0f);
    EXPECT_EQ(balloonText("opponentBalon"), "");
    EXPECT_FALSE(result()->opponentAgreed());
  }
}

TEST_F(ResultTest, TheBackdropFadesInAndTheButtonPanelRisesBetweenOneAndAHalfAndTwoAndAHalfSeconds) {
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(false));
  ScreenObject* panel = overlay()->child(0);
  // Two units below the lower edge, the counterpart of the pause panel parked above the screen.
  const float parked = -2 - GameResolution::live()->camHeight;
  EXPECT_FLOAT_EQ(panel->position().y, parked);
  EXPECT_LT(overlay()->image()->color.a, 0.2f);
  // 1.45 s is just short of the start of the rise, and the next run ends at 2.55 s, just past its
  // end.
  run(1.45);
  EXPECT_FLOAT_EQ(panel->position().y, parked);
  run(1.1);
  EXPECT_FLOAT_EQ(panel->localPosition().y, 40.0f);
}

// ---- the rematch exchange ----------------------------------------------------------------------

TEST_F(ResultTest, ExactlyTheFeeMayAskAndTheRematchLeavesNoCoins) {
  // The purse holds exactly the fee, the smallest amount with which the player may ask.
  ASSERT_EQ(saves->Load().playerCoin, Settings::playabledLimit);
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
  ASSERT_TRUE(runUntil([&] { return result()->opponentAgreed(); }, 5));
  waitForButtons();
  tap("replayBtn");
  EXPECT_TRUE(result()->playerAsked());
  // The opponent had agreed already, so the second before the reload counts from the player's tap.
  EXPECT_NEAR(timeUntilReload(2), 1.0, kFrameSlack);
  EXPECT_EQ(savedCoins(), 0);
  EXPECT_FALSE(Settings::gameOver);
  ASSERT_NE(GameControls::live(), nullptr);
  EXPECT_EQ(GameControls::live()->playerDamage(), 0);
}

TEST_F(ResultTest, TheRematchFeeOnAPurseNearTheBottomStopsAtTheBottom) {
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
  ASSERT_TRUE(runUntil([&] { return result()->opponentAgreed(); }, 5));
  waitForButtons();
  tap("replayBtn");
  ASSERT_TRUE(result()->playerAsked());
  // The purse changes on disk between the request and the rematch: the fee is taken from the
  // record the rematch reloads.
  {
    SaveManager other(dataDir.string());
    // Taking 100 from -2147483600 would pass the smallest int by 52, so the purse has to stop
    // there.
    other.Load().playerCoin = -2147483600;
    other.Save();
  }
  EXPECT_NEAR(timeUntilReload(2), 1.0, kFrameSlack);
  // Written as a difference because 2147483648 does not fit an int literal.
  EXPECT_EQ(savedCoins(), -2147483647 - 1);
}

TEST_F(ResultTest, AskingBeforeTheBalloonReplaysOneSecondAfterTheOpponentAgrees) {
  setCoins(250);
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
  // The buttons are ready at 2.6 s and the answer comes at 3 s at the earliest, which leaves time
  // to ask first.
  waitForButtons();
  ASSERT_FALSE(result()->opponentAgreed()) << "the answer comes 3 or 4 s after the result";
  tap("replayBtn");
  EXPECT_TRUE(result()->playerAsked());
  EXPECT_FALSE(replayButtonShown());
  EXPECT_EQ(balloonText("meBalon"), "COME AGAIN?");
  run(0.5);
  EXPECT_FLOAT_EQ(balloonScale("meBalon"), 1.0f);
  ASSERT_TRUE(runUntil([&] { return result()->opponentAgreed(); }, 2));
  double answer = Time::time() - shownAt;
  EXPECT_TRUE(std::fabs(answer - 3) < kFrameSlack || std::fabs(answer - 4) < kFrameSlack) << answer;
  EXPECT_EQ(balloonText("opponentBalon"), "COME AGAIN?");
  // The second counts from the later of the two consents, here the opponent's. The fee then leaves
  // 250 - 100 = 150.
  EXPECT_NEAR(timeUntilReload(2), 1.0, kFrameSlack);
  EXPECT_EQ(savedCoins(), 150);
}

TEST_F(ResultTest, TheOpponentGivesUpSixToThirteenWholeSecondsAfterAgreeing) {
  // Different starting seeds all make the opponent agree but can give different waits, so the
  // range is tried at several points.
  for (uint64_t first : {1, 40, 80, 120}) {
    SCOPED_TRACE("seeds from " + std::to_string(first));
    ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true, first));
    ASSERT_TRUE(runUntil([&] { return result()->opponentAgreed(); }, 5));
    double agreed = Time::time();
    ASSERT_TRUE(runUntil([&] { return !replayButtonShown(); }, 14));
    double waited = Time::time() - agreed;
    EXPECT_GE(waited, 6 - kFrameSlack);
    EXPECT_LE(waited, 13 + kFrameSlack);
    EXPECT_NEAR(waited, std::round(waited), kFrameSlack);
    EXPECT_EQ(balloonText("opponentBalon"), "MUST GO");
    // The balloon was at full size for the first message and starts small again for the second.
    EXPECT_LT(balloonScale("opponentBalon"), 0.1f) << "the balloon pops in again";
    run(0.5);
    EXPECT_FLOAT_EQ(balloonScale("opponentBalon"), 1.0f);
    // The flag records that the opponent once agreed and stays set, so by itself it does not mean
    // that a rematch is still possible.
    EXPECT_TRUE(result()->opponentAgreed());
    EXPECT_LT(timeUntilReload(15), 0) << "no rematch after the opponent gave up";
    EXPECT_EQ(savedCoins(), 100);
  }
}

TEST_F(ResultTest, AskingOneSecondBeforeTheOpponentWouldGiveUpStartsTheRematch) {
  // First learn when the opponent gives up after this seed's answer...
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
  ASSERT_TRUE(runUntil([&] { return result()->opponentAgreed(); }, 5));
  double agreed = Time::time();
  ASSERT_TRUE(runUntil([&] { return !replayButtonShown(); }, 14));
  const double giveUp = Time::time() - agreed;
  // ...then play the same match again and ask one second before that.
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
  ASSERT_TRUE(runUntil([&] { return result()->opponentAgreed(); }, 5));
  // The rematch follows one second after the tap, in other words just when the opponent would give
  // up: with a wait of 8 s the player asks at 7 s and both fall on 8 s. The rematch has to win.
  run(giveUp - 1);
  ASSERT_TRUE(replayButtonShown());
  tap("replayBtn");
  ObjectRef shown = overlay()->ref();
  bool declined = false;
  runUntil(
      [&] {
        // Tested first, because after the reload the balloon lookup would read the new match's
        // overlay.
        if (shown.expired()) return true;
        declined = declined || balloonText("opponentBalon") == "MUST GO";
        return false;
      },
      3);
  EXPECT_TRUE(shown.expired()) << "the rematch started";
  EXPECT_FALSE(declined) << "the opponent's balloon never turned to declining";
  EXPECT_EQ(savedCoins(), 0);
}

TEST_F(ResultTest, ADecliningOpponentTakesTheReplayButtonAway) {
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(false));
  // A refusal does not set opponentAgreed, so the first text in the balloon is the sign that the
  // answer has come.
  ASSERT_TRUE(runUntil([&] { return !balloonText("opponentBalon").empty(); }, 5));
  EXPECT_EQ(balloonText("opponentBalon"), "MUST GO");
  EXPECT_FALSE(replayButtonShown());
  EXPECT_FALSE(result()->opponentAgreed());
  run(0.5);
  EXPECT_FLOAT_EQ(balloonScale("opponentBalon"), 1.0f);
  EXPECT_LT(timeUntilReload(20), 0);
  EXPECT_EQ(savedCoins(), 100);
}

TEST_F(ResultTest, AnOpponentThatDeclinesAfterThePlayerAskedLeavesBothBalloons) {
  ASSERT_NO_FATAL_FAILURE(loseByTimeOut(false));
  waitForButtons();
  tap("replayBtn");
  // The player asked at 2.6 s, so an answer at 3 or 4 s falls within this limit.
  ASSERT_TRUE(runUntil([&] { return !balloonText("opponentBalon").empty(); }, 2));
  EXPECT_EQ(balloonText("meBalon"), "COME AGAIN?");
  EXPECT_EQ(balloonText("opponentBalon"), "MUST GO");
  EXPECT_TRUE(result()->playerAsked());
  EXPECT_LT(timeUntilReload(20), 0);
  // Asking costs nothing by itself; the fee is taken with the rematch, which does not come here.
  EXPECT_EQ(savedCoins(), 100);
}

struct CoinWarningCase {
  std::string region;
  std::string warning;
};

TEST_F(ResultTest, TooFewCoinsShowTheWarningAndChangeNothing) {
  const CoinWarningCase cases[] = {{"", "Not Enough Coins!"}, {"US", "Not Enough Coins!"}, {"TR", "YETERSIZ ALTIN!"}};
  for (const CoinWarningCase& c : cases) {
    SCOPED_TRACE(c.region);
    Runtime::get().regionCode = c.region;
    // One coin short of the fee, the largest purse that must be turned down.
    setCoins(Settings::playabledLimit - 1);
    ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
    ASSERT_TRUE(runUntil([&] { return result()->opponentAgreed(); }, 5));
    waitForButtons();
    tap("replayBtn");
    ScreenObject* warning = scene::find("warningCanvas");
    ASSERT_NE(warning, nullptr) << "the warning pop-up is open";
    EXPECT_EQ(scene::find("warningCanvas/wt")->text()->text, c.warning);
    // A request that was turned down leaves no trace: the button stays and the player's balloon
    // does not appear.
    EXPECT_FALSE(result()->playerAsked());
    EXPECT_TRUE(replayButtonShown());
    EXPECT_EQ(balloonScale("meBalon"), 0.0f);
    // The player may press again; still nothing is taken.
    run(3);
    tap("replayBtn");
    EXPECT_NE(scene::find("warningCanvas"), nullptr);
    EXPECT_FALSE(result()->playerAsked());
    EXPECT_EQ(savedCoins(), Settings::playabledLimit - 1);
  }
}

struct BalloonTextCase {
  std::string region;
  std::string agree;
  std::string decline;
};

TEST_F(ResultTest, TheBalloonsSpeakThePlayersLanguage) {
  // Turkey gets Turkish and Germany falls back to English. The two spaces in the first text are
  // part of what is expected.
  const BalloonTextCase cases[] = {{"TR", "HADI  TEKRAR", "GITMELIYIM"}, {"DE", "COME AGAIN?", "MUST GO"}};
  for (const BalloonTextCase& c : cases) {
    SCOPED_TRACE(c.region);
    Runtime::get().regionCode = c.region;
    ASSERT_NO_FATAL_FAILURE(loseByTimeOut(true));
    waitForButtons();
    tap("replayBtn");
    EXPECT_EQ(balloonText("meBalon"), c.agree);
    // One match can show just one answer, so the refusal needs a second match, in which the player
    // does not ask.
    ASSERT_NO_FATAL_FAILURE(loseByTimeOut(false));
    ASSERT_TRUE(runUntil([&] { return !balloonText("opponentBalon").empty(); }, 5));
    EXPECT_EQ(balloonText("opponentBalon"), c.decline);
  }
}

}  // namespace
}  // namespace rps::testing
