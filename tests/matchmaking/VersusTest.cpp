// The versus screen: its start-up placement, the presentation's timeline on the game clock,
// the names against a drawn opponent, the markers of two players, and the scene change.
#include <gtest/gtest.h>

#include <cmath>

#include "SearchFixture.h"
#include "match/GameControls.h"
#include "presentation/GameResolution.h"
#include "shared/Utils.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

// Drives the versus screen through the menu scene and compares positions, scales, sounds and the
// current screen with the expected ones. A test calls open() with a game mode first, which builds
// the scene and fetches the camera measures, then starts the presentation with showVS(), or lets a
// search start it, and moves the game clock on with run(). Timed events are bracketed by a check
// shortly before and another shortly after the moment. Starting positions and scales are read
// before the presentation changes them.
class VersusTest : public SearchFixture {
 protected:
  // The mode has to be set before the menu is built, because the start-up placement of the names
  // depends on it.
  void open(GameMode mode) {
    Settings::gameMode = mode;
    openMenu();
    measures = GameResolution::live();
    ASSERT_NE(measures, nullptr);
  }
  ScreenObject& part(const char* name) {
    ScreenObject* o = versus->object().findPath(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  bool matchLoaded() const { return Screens::current() == "GameScreen"; }

  // Null until open() has run, so the halves and edges can be computed only after it.
  GameResolution* measures = nullptr;
};

// The expected scale is width / height * 1.11: 540 / 960 = 0.5625 gives 0.624375, and 768 / 1024 =
// 0.75 gives 0.8325. The 1080x1920 case has the same ratio as 540x960, which shows that the size
// alone changes nothing.
struct ScreenCase {
  int width, height;
  float scale;
  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
};

class VersusScale : public VersusTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void TearDown() override {
    VersusTest::TearDown();
    Runtime::get().devices().setRender(nullptr);
  }
  NullRenderDevice screen{GetParam().width, GetParam().height};
};

TEST_P(VersusScale, IsTheScreensAspectTimes111) {
  Runtime::get().devices().setRender(&screen);
  open(GameMode::DrawnOpponent);
  Vec3 s = versus->object().localScale();
  EXPECT_NEAR(s.x, GetParam().scale, 1e-5);
  EXPECT_NEAR(s.y, GetParam().scale, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Screens, VersusScale,
                         ::testing::Values(ScreenCase{540, 960, 0.624375f}, ScreenCase{1080, 1920, 0.624375f},
                                           ScreenCase{600, 1200, 0.555f},
                                           // wider than 9:16: the game keeps to a 9:16 column
                                           ScreenCase{768, 1024, 0.624375f}));

TEST_F(VersusTest, AtStartUpTheHalvesWaitOutsideTheSidesAndTheHandsAtTheEdges) {
  open(GameMode::DrawnOpponent);
  ScreenObject& left = part("leftBg");
  ScreenObject& right = part("rightBg");
  const float halfWidth = measures->camWidth / 2;
  // Positions are centres, so half the sprite's width puts its inner edge exactly on the screen's
  // side. With a half width of 5 and a sprite 6 wide the centre is at -8 and the sprite reaches
  // from -11 to -5.
  EXPECT_NEAR(left.position().x, -halfWidth - left.spriteBounds().w / 2, 1e-4);
  EXPECT_NEAR(right.position().x, halfWidth + right.spriteBounds().w / 2, 1e-4);
  EXPECT_FLOAT_EQ(left.position().y, 0);
  // Nothing of either half lies on the screen.
  EXPECT_LE(left.spriteBounds().x + left.spriteBounds().w, -halfWidth + 1e-4);
  EXPECT_GE(right.spriteBounds().x, halfWidth - 1e-4);

  ScreenObject& top = *versus->leftHand;
  ScreenObject& bottom = *versus->rightHand;
  // The hand lies inside the screen with its outer edge on the border: for a camera height of 10
  // and a hand 2 high the centre is at 4, and the bottom hand mirrors it at -4.
  EXPECT_NEAR(top.position().y, measures->camHeight / 2 - top.spriteBounds().h / 2, 1e-4);
  EXPECT_NEAR(bottom.position().y, bottom.spriteBounds().h / 2 - measures->camHeight / 2, 1e-4);
  EXPECT_FALSE(versus->vsImg->shownSelf());
  EXPECT_FALSE(versus->object().shownSelf());

  // Against a drawn opponent the names are parked outside their sides.
  EXPECT_GT(versus->opponentNameText->position().x, halfWidth + 1);
  EXPECT_LT(versus->meNameText->position().x, -halfWidth - 1);
}

TEST_F(VersusTest, InTwoPlayerModeTheNamesAreNotParked) {
  open(GameMode::TwoPlayers);
  // The absolute value covers both sides: the name's centre has to lie between the left and right
  // borders.
  EXPECT_LT(std::fabs(versus->opponentNameText->position().x), measures->camWidth / 2);
  EXPECT_LT(std::fabs(versus->meNameText->position().x), measures->camWidth / 2);
}

TEST_F(VersusTest, ThePresentationFollowsItsTimelineAndLoadsTheMatchAfterFourSeconds) {
  open(GameMode::DrawnOpponent);
  ScreenObject& left = part("leftBg");
  ScreenObject& right = part("rightBg");
  const float leftStart = left.localPosition().x;
  const float rightStart = right.localPosition().x;
  // Read before showVS(), which sets the emblem to scale 3; the emblem has to come back to this
  // value later.
  const Vec3 emblemScale = versus->vsImg->localScale();
  versus->showVS();
  EXPECT_TRUE(versus->object().shownSelf());
  EXPECT_EQ(playedCount("vsSound"), 1);
  EXPECT_TRUE(versus->vsImg->shownSelf());
  EXPECT_FLOAT_EQ(versus->vsImg->sprite()->color.a, 0);
  EXPECT_FLOAT_EQ(versus->vsImg->localScale().x, 3);

  run(0.45);  // the halves wait for half a second
  EXPECT_FLOAT_EQ(left.localPosition().x, leftStart);
  EXPECT_FLOAT_EQ(right.localPosition().x, rightStart);
  run(0.5);  // 0.95 s: ease-out-expo covers most of the way early
  // Nine tenths of the way from the start to 0: a half that began at -10 has to be past -1,
  // although its slide is only 0.45 seconds old.
  EXPECT_GT(left.localPosition().x, leftStart + 0.9f * (0 - leftStart));
  EXPECT_FLOAT_EQ(versus->vsImg->localScale().x, 3);  // the emblem waits a second
  run(0.6);                                           // 1.55 s
  EXPECT_FLOAT_EQ(left.localPosition().x, 0);
  EXPECT_FLOAT_EQ(right.localPosition().x, 0);
  // The emblem set off at 1 second, so it shrinks back to its own size within 0.55 seconds, while
  // its fade is still under way.
  EXPECT_FLOAT_EQ(versus->vsImg->localScale().x, emblemScale.x);
  // The fade names no easing, so it eases out quadratically: 0.55 s into it.
  EXPECT_NEAR(versus->vsImg->sprite()->color.a, ease(Ease::OutQuad, 0.55f), 0.02f);
  // At 1.55 seconds the fade stood near 0.80, which is 1 - 0.45 * 0.45. It takes one second from
  // its start at 1, so it is complete here.
  run(0.5);  // 2.05 s
  EXPECT_FLOAT_EQ(versus->vsImg->sprite()->color.a, 1);

  // The checks at 3.95 and 4.05 seconds enclose the change at 4, with a little room on each side
  // for the length of a frame.
  run(1.9);  // 3.95 s
  EXPECT_FALSE(matchLoaded());
  run(0.1);
  EXPECT_TRUE(matchLoaded());
}

TEST_F(VersusTest, AnAdvertOverThePresentationPostponesTheMatchByAsLongAsItIsOpen) {
  open(GameMode::DrawnOpponent);
  versus->showVS();
  run(1);
  Runtime::get().clock().setRate(0);
  run(20);
  EXPECT_FALSE(matchLoaded());
  Runtime::get().clock().setRate(1);
  run(2.95);
  EXPECT_FALSE(matchLoaded());
  run(0.1);
  EXPECT_TRUE(matchLoaded());
}

TEST_F(VersusTest, AnAdvertAlreadyOpenPausesTheVersusSoundAtOnce) {
  open(GameMode::DrawnOpponent);
  Settings::adShowing = true;
  versus->showVS();
  // The checks below index from the end; with fewer than two events, size() - 2 would wrap round
  // to a huge index.
  ASSERT_GE(audio.events.size(), 2u);
  EXPECT_EQ(audio.events[audio.events.size() - 2].name, "vsSound");
  EXPECT_EQ(audio.events[audio.events.size() - 2].action, "play");
  EXPECT_EQ(audio.events.back().name, "vsSound");
  // The sound is started first and paused straight after, so the pause has to be the very last
  // event.
  EXPECT_EQ(audio.events.back().action, "pause");
}

TEST_F(VersusTest, WithoutAnAdvertTheVersusSoundIsNotPaused) {
  open(GameMode::DrawnOpponent);
  versus->showVS();
  EXPECT_EQ(countSoundEvents("vsSound", "pause"), 0);
}

TEST_F(VersusTest, TheNamesAreWrittenAndSlideInAfterHalfASecond) {
  open(GameMode::DrawnOpponent);
  Settings::userName = "Gülşen";
  const float opponentStart = versus->opponentNameText->localPosition().x;
  versus->setNames(DrawnOpponent{"ŞEBNEM", "TR", "female", nullptr});
  EXPECT_EQ(versus->meNameText->text()->text, Utils::StringReplace("Gülşen"));
  EXPECT_EQ(versus->opponentNameText->text()->text, "SEBNEM");
  run(0.45);
  EXPECT_FLOAT_EQ(versus->opponentNameText->localPosition().x, opponentStart);
  run(1.1);
  EXPECT_FLOAT_EQ(versus->opponentNameText->localPosition().x, 100);
  EXPECT_FLOAT_EQ(versus->meNameText->localPosition().x, -100);
}

TEST_F(VersusTest, TwoPlayersSeeTheirMarkersAtTheHandsAndNoNames) {
  open(GameMode::TwoPlayers);
  // The marker scales are kept from before showVS(), which multiplies them by 0.8; read
  // afterwards, the expected value would be shrunk twice.
  const Vec3 p1Scale = versus->p1Sprite->localScale();
  const Vec3 opScale = versus->opponentSprite->localScale();
  versus->showVS();
  EXPECT_TRUE(versus->p1Sprite->shownSelf());
  EXPECT_EQ(versus->p1Sprite->sprite()->sprite, versus->p1);
  EXPECT_EQ(versus->opponentSprite->sprite()->sprite, versus->opponent[1]);
  EXPECT_FLOAT_EQ(versus->p1Sprite->localScale().x, p1Scale.x * 0.8f);
  EXPECT_FLOAT_EQ(versus->opponentSprite->localScale().y, opScale.y * 0.8f);
  const ScreenObject& top = *versus->leftHand;
  const ScreenObject& bottom = *versus->rightHand;
  // The marker's centre sits on the lower edge of the top hand, and the other player's on the
  // upper edge of the bottom hand, so both face the middle of the screen.
  EXPECT_NEAR(versus->p1Sprite->position().y, top.position().y - top.spriteBounds().h / 2, 1e-4);
  EXPECT_NEAR(versus->opponentSprite->position().y, bottom.position().y + bottom.spriteBounds().h / 2, 1e-4);
  EXPECT_TRUE(versus->meNameText->text()->text.empty());
  EXPECT_TRUE(versus->opponentNameText->text()->text.empty());
}

// The counterpart of the two-player case: the scale and picture from before showVS() have to be
// found unchanged, and both markers stay hidden.
TEST_F(VersusTest, AgainstADrawnOpponentTheMarkersAreLeftAlone) {
  open(GameMode::DrawnOpponent);
  const Vec3 p1Scale = versus->p1Sprite->localScale();
  const SpriteRef p1Sprite = versus->p1Sprite->sprite()->sprite;
  versus->showVS();
  EXPECT_FALSE(versus->p1Sprite->shownSelf());
  EXPECT_FALSE(versus->opponentSprite->shownSelf());
  EXPECT_EQ(versus->p1Sprite->localScale(), p1Scale);
  EXPECT_EQ(versus->p1Sprite->sprite()->sprite, p1Sprite);
}

TEST_F(VersusTest, TheSearchHandsOverTwoAndAHalfSecondsAfterTheChoice) {
  open(GameMode::DrawnOpponent);
  Settings::userName = "Ayşe";
  answerWith({{"Ebru", 20}, {"Ebru", 21}, {"Ebru", 22}});
  startSearch();
  ASSERT_TRUE(runUntilChosen());
  run(2.45);
  EXPECT_FALSE(versus->object().shownSelf());
  run(0.1);
  EXPECT_TRUE(versus->object().shownSelf());
  EXPECT_EQ(versus->meNameText->text()->text, "AYSE");
  EXPECT_EQ(versus->opponentNameText->text()->text, "EBRU");
  run(3.9);
  EXPECT_FALSE(matchLoaded());
  run(0.2);
  EXPECT_TRUE(matchLoaded());
  // The match screen has the drawn opponent and the portrait the search decoded, asked for once.
  const GameControls* controls = GameControls::live();
  ASSERT_NE(controls, nullptr);
  ASSERT_TRUE(controls->opponent);
  EXPECT_EQ(controls->opponent->name, "EBRU");
  ASSERT_NE(controls->opponent->portrait, nullptr);
  const std::size_t asked = web.requested.size();
  run(1.0);
  EXPECT_EQ(web.requested.size(), asked) << "the match asks for no portrait of its own";
  EXPECT_EQ(scene::find("opponentPictureFrame/opponentImage")->image()->sprite->texture, controls->opponent->portrait);
}

}  // namespace
}  // namespace rps::testing

namespace rps::testing {
namespace {

// Where the presentation's parts wait before it runs.
std::vector<Vec3> waitingPlaces(VS& vs) {
  std::vector<Vec3> out;
  // A part that isn't found is left out, which makes the list shorter and shows up when the two
  // sizes are compared.
  for (const char* name :
       {"leftBg", "rightBg", "leftBg/leftHand", "rightBg/rightHand", "names/meNameText", "names/opponentNameText"})
    if (ScreenObject* o = vs.object().findPath(name)) out.push_back(o->position());
  // Two scales travel in one vector as if they were a place, the screen's own in x and the left
  // half's in y, so one loop can compare everything.
  out.push_back({vs.object().localScale().x, vs.leftBg->localScale().y, 0});
  return out;
}

TEST_F(VersusTest, AWelcomeScreenResizedBeforeThePresentationWaitsAsOneBuiltAtThatSize) {
  NullRenderDevice tall(1080, 2340);
  Runtime::get().devices().setRender(&tall);
  open(GameMode::DrawnOpponent);
  const std::vector<Vec3> built = waitingPlaces(*versus);

  restartRuntime();
  open(GameMode::DrawnOpponent);
  Runtime::get().devices().setRender(&tall);
  Runtime::get().screenResized();
  const std::vector<Vec3> resized = waitingPlaces(*versus);
  Runtime::get().devices().setRender(nullptr);
  ASSERT_EQ(resized.size(), built.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(resized[i].x, built[i].x, 1e-3f);
    EXPECT_NEAR(resized[i].y, built[i].y, 1e-3f);
  }
}

}  // namespace
}  // namespace rps::testing
