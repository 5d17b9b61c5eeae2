// The match while the app is away, and the match when the screen changes size under it.
#include <gtest/gtest.h>

#include "engine/core/Devices.h"
#include "match/PauseScreen.h"
#include "platform/Time.h"
#include "presentation/GameResolution.h"
#include "support/MatchFixture.h"

namespace rps::testing {
namespace {

class AppAwayTest : public MatchFixture {
 protected:
  void TearDown() override {
    Runtime::get().devices().setRender(nullptr);
    MatchFixture::TearDown();
  }
  ScreenObject* pauseOverlay() const { return scene::find("pauseScreen", false); }
  ScreenObject* resultOverlay() const { return scene::find("winnerScreen", false); }
  static void away() { Runtime::get().enterBackground(); }
  static void back() { Runtime::get().enterForeground(); }
};

TEST_F(AppAwayTest, AgainstADrawnOpponentTheTimeBarStandsStillWhileTheAppIsAway) {
  openMatch(GameMode::DrawnOpponent);
  run(1.0);
  const float bar = controls->playerTimeBar()->localScale().x;
  away();
  // Thirty seconds is far beyond the three within which the opponent would choose, so a clock that
  // kept running would show.
  run(30.0);
  EXPECT_EQ(controls->playerTimeBar()->localScale().x, bar);
  EXPECT_FALSE(controls->opponentHasChosen());
  EXPECT_FALSE(resultOverlay()->shownSelf());
  EXPECT_FALSE(pauseOverlay()->shownSelf()) << "a drawn opponent's match has no pause screen";
  back();
  // The round goes on where it stood: the opponent chooses 2 to 3 s into it, the bar drains again.
  ASSERT_TRUE(runUntil([&] { return controls->opponentHasChosen(); }, 3.0));
  EXPECT_LT(controls->playerTimeBar()->localScale().x, bar);
  tap("p1Rock");
  // Idle again with the player's choice cleared means that the round was played out and the next
  // one can start.
  ASSERT_TRUE(runUntil([&] { return controls->isIdle() && !controls->playerHasChosen(); }, 5.0));
  EXPECT_FALSE(resultOverlay()->shownSelf());
  EXPECT_FALSE(Settings::gameOver);
}

TEST_F(AppAwayTest, ATwoPlayerMatchWaitsOnItsPauseScreen) {
  openMatch(GameMode::TwoPlayers);
  run(1.0);
  away();
  EXPECT_TRUE(pauseOverlay()->shownSelf());
  run(30.0);
  back();
  run(1.6);
  EXPECT_TRUE(pauseOverlay()->shownSelf());
  EXPECT_FLOAT_EQ(pauseOverlay()->child(0)->position().y, 1.0f) << "the panel dropped in once the app was back";
  tap("resumeBtn");
  EXPECT_FALSE(pauseOverlay()->shownSelf());
}

TEST_F(AppAwayTest, AnOpenPauseScreenOrAFinishedMatchIsLeftAsItIs) {
  openMatch(GameMode::TwoPlayers);
  run(1.0);
  tap("pauseButton");
  run(1.6);
  // If leaving and returning opened the screen a second time, the panel would start its drop again
  // and be elsewhere half a second later.
  const float panel = pauseOverlay()->child(0)->position().y;
  away();
  back();
  run(0.5);
  EXPECT_FLOAT_EQ(pauseOverlay()->child(0)->position().y, panel);
  tap("resumeBtn");

  for (int i = 0; i < Settings::healthScaleStep; ++i) {
    tap("p1Rock");
    tap("opScissors");
    run(3.2);
  }
  ASSERT_TRUE(resultOverlay()->shownSelf());
  away();
  EXPECT_FALSE(pauseOverlay()->shownSelf());
}

// Plain copies of the values, since the first match's objects have to be comparable after
// Runtime::reset() has replaced them.
struct Placed {
  const char* name;
  Vec3 position;
  Vec2 scale;
};

// Where the match's measured parts lie once its entrance is over.
std::vector<Placed> placedParts() {
  std::vector<Placed> out;
  for (const char* name : {"p1Healthbar", "opponentHealthBar", "p1Sprite", "p2Sprite", "p1KeyButtons",
                           "opponentKeyButtons", "meNameText", "opponentNameText", "pauseButton"}) {
    // The names are placed also where they do not show (a two-player match's badges name the sides).
    ScreenObject* o = scene::find(name, false);
    EXPECT_NE(o, nullptr) << name;
    if (o) out.push_back({name, o->position(), o->worldScale()});
  }
  // The hands move about in their idle circle; their size is what the screen decides.
  for (const char* name : {"leftHand", "righthand"}) {
    ScreenObject* o = scene::find(name);
    EXPECT_NE(o, nullptr) << name;
    if (o) out.push_back({name, {}, {o->spriteBounds().w, o->spriteBounds().h}});
  }
  return out;
}

TEST_F(AppAwayTest, AMatchResizedToAnotherShapeIsLaidOutAsOneBuiltAtThatSize) {
  NullRenderDevice tall(1080, 2340);
  Runtime::get().devices().setRender(&tall);
  openMatch(GameMode::TwoPlayers);
  run(2.0);
  const std::vector<Placed> built = placedParts();

  restartRuntime();
  NullRenderDevice start(540, 960);
  Runtime::get().devices().setRender(&start);
  openMatch(GameMode::TwoPlayers);
  run(1.0);
  Runtime::get().devices().setRender(&tall);
  Runtime::get().screenResized();
  EXPECT_FLOAT_EQ(GameResolution::live()->camWidth, 10.0f * 1080.0f / 2340.0f);
  run(1.0);
  const std::vector<Placed> resized = placedParts();
  ASSERT_EQ(resized.size(), built.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    SCOPED_TRACE(built[i].name);
    EXPECT_NEAR(resized[i].position.x, built[i].position.x, 0.01f);
    EXPECT_NEAR(resized[i].position.y, built[i].position.y, 0.01f);
    EXPECT_NEAR(resized[i].scale.x, built[i].scale.x, 1e-4f);
    EXPECT_NEAR(resized[i].scale.y, built[i].scale.y, 1e-4f);
  }
  // Taps land on the buttons where they are drawn now.
  tap("p1Rock");
  tap("opScissors");
  EXPECT_TRUE(runUntil([&] { return controls->opponentDamage() == 1; }, 4.0));
}

}  // namespace
}  // namespace rps::testing
