// The mode selector: the menu opens in mode 0, each arrow release toggles, every new menu
// starts again in mode 0, and its label and arrow stay inside the screen's sides on phones from
// 9:16 to 9:21.
#include <gtest/gtest.h>

#include "menu/GameModeButton.h"
#include "menu/MenuFixture.h"
#include "platform/Screens.h"
#include "support/CaseText.h"
#include "support/Phone.h"
#include "support/WorldExtent.h"

namespace rps::testing {
namespace {

class ModeSelector : public MenuFixture {
 protected:
  float scaleOf(const std::string& path) { return object(path).localScale().x; }
};

struct LabelCase {
  const char* region;
  const char* caption;
  friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << "region " << testing::caseText(c.region); }
};

class OpeningLabel : public MenuFixture, public ::testing::WithParamInterface<LabelCase> {};

// The mode is set to two players beforehand, so finding the drawn opponent afterwards shows that
// opening the menu resets it. The region has to be set before the menu opens and its captions are
// read.
TEST_P(OpeningLabel, TheMenuOpensInModeZeroWithTheFindOpponentLabelInTheDevicesLanguage) {
  setRegion(GetParam().region);
  Settings::gameMode = GameMode::TwoPlayers;
  openMenu();
  EXPECT_EQ(Settings::gameMode, GameMode::DrawnOpponent);
  EXPECT_TRUE(shown("pvscpu"));
  EXPECT_FALSE(shown("pvsp"));
  EXPECT_EQ(textOf("pvscpu/caption"), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Regions, OpeningLabel,
                         ::testing::Values(LabelCase{"TR", "RAKIP BUL"}, LabelCase{"US", "FIND OPPONENT"},
                                           LabelCase{"DE", "FIND OPPONENT"}));

// With ease-out-expo the distance left after 2 of 5 seconds is 2^-4, a sixteenth. Of the roughly
// 100 units to climb about 6 remain, which puts the selector near -6.5, between the two bounds.
TEST_F(ModeSelector, SlidesUpFromFarBelowOverFiveSeconds) {
  openMenu();
  ScreenObject& selector = object("GameModeButton");
  EXPECT_LT(selector.position().y, -50.0f) << "starts near world height -100";
  run(2.0);
  const float midway = selector.position().y;
  EXPECT_GT(midway, -50.0f);
  EXPECT_LT(midway, -0.3f - 1.0f) << "ease-out-expo: most of the way, not there yet";
  // Together with the first 2 seconds this makes the full 5, so the resting height can be compared
  // exactly.
  run(3.0);
  EXPECT_FLOAT_EQ(selector.position().y, -0.3f);
}

// The bound is 1.2 and not 1.5 because the pop is already running in the frames that pass before
// the scale is read. The selector must settle before the tap, since until then the arrow is still
// on its way up.
TEST_F(ModeSelector, TheShownLabelPopsInFromOneAndAHalfTimesItsSize) {
  openMenu();
  EXPECT_GT(scaleOf("pvscpu"), 1.2f);
  run(0.5);
  EXPECT_FLOAT_EQ(scaleOf("pvscpu"), 1.0f);
  settle();
  tap("arrow");
  EXPECT_GT(scaleOf("pvsp"), 1.2f);
  run(0.5);
  EXPECT_FLOAT_EQ(scaleOf("pvsp"), 1.0f);
}

// The menu opens against the drawn opponent, so the first release must give two players. Exactly
// one label is shown after each switch.
TEST_F(ModeSelector, EachArrowReleaseTogglesTheModeAndItsLabel) {
  openMenu();
  settle();
  const GameMode expectedModes[] = {GameMode::TwoPlayers, GameMode::DrawnOpponent, GameMode::TwoPlayers,
                                    GameMode::DrawnOpponent};
  for (GameMode mode : expectedModes) {
    tap("arrow");
    EXPECT_EQ(Settings::gameMode, mode);
    EXPECT_EQ(shown("pvscpu"), mode == GameMode::DrawnOpponent);
    EXPECT_EQ(shown("pvsp"), mode == GameMode::TwoPlayers);
  }
  EXPECT_EQ(GameModeButton::live()->count, 5) << "four switches and the one made at creation";
}

// The mode outlives the change of screen, as the check on the match screen shows, so it is the new
// menu that puts it back. The count of 1 shows a newly made selector rather than the old one,
// which had reached 2.
TEST_F(ModeSelector, ReturningFromATwoPlayerMatchOpensTheMenuInModeZero) {
  openMenu();
  settle();
  tap("arrow");
  ASSERT_EQ(Settings::gameMode, GameMode::TwoPlayers);
  Screens::load("GameScreen");
  run(0.5);
  ASSERT_EQ(Screens::current(), "GameScreen");
  ASSERT_EQ(Settings::gameMode, GameMode::TwoPlayers);

  openMenu();
  EXPECT_EQ(Settings::gameMode, GameMode::DrawnOpponent);
  EXPECT_TRUE(shown("pvscpu"));
  EXPECT_FALSE(shown("pvsp"));
  EXPECT_EQ(GameModeButton::live()->count, 1);
}

// ---- on tall phones ------------------------------------------------------------------------

class SelectorOnPhone : public MenuFixture, public ::testing::WithParamInterface<Phone> {
 protected:
  // Both labels (one at a time) and the arrow, at rest, lie inside the view's sides.
  void expectInsideTheView() {
    // The view is taken as centred on x = 0, so its sides lie half the camera's width away.
    const float halfWidth = GameResolution::live()->camWidth / 2;
    for (int mode = 0; mode < 2; ++mode) {
      for (const char* piece : {mode == 0 ? "pvscpu" : "pvsp", "arrow"}) {
        ASSERT_TRUE(shown(piece)) << piece;
        const Extent e = worldExtent(object(piece));
        EXPECT_GE(e.left, -halfWidth) << piece;
        EXPECT_LE(e.right, halfWidth) << piece;
      }
      // Moves on to the other label for the next round. The wait lets the pop-in end, because a
      // label still larger than its resting size would give a false extent. The second tap leaves
      // the selector in mode 0 again.
      tap("arrow");
      run(0.5);
    }
  }

  ScreenOf<> screen{GetParam()};
  void attachToRuntime() override {
    MenuFixture::attachToRuntime();
    Runtime::get().devices().setRender(&screen.device);
  }
};

TEST_P(SelectorOnPhone, ItsLabelAndArrowStayInsideTheSides) {
  openMenu();
  settle();
  expectInsideTheView();
}

TEST_P(SelectorOnPhone, ItsLabelAndArrowStayInsideTheSidesAfterAResize) {
  NullRenderDevice start(540, 960);
  Runtime::get().devices().setRender(&start);
  openMenu();
  settle();
  Runtime::get().devices().setRender(&screen.device);
  Runtime::get().screenResized();
  step();
  expectInsideTheView();
}

// The ratios run from 9:16 (540 by 960) through 9:19.5 and 9:20 to 9:21 (1080 by 2520). In the
// resize test the first phone has the same size as the starting screen, so nothing may move there.
INSTANTIATE_TEST_SUITE_P(Phones, SelectorOnPhone,
                         ::testing::Values(Phone{540, 960}, Phone{1080, 2340}, Phone{720, 1600}, Phone{1080, 2400},
                                           Phone{1080, 2520}));

// A world scale equal to the canvas's means that the selector adds no scaling of its own.
TEST_F(ModeSelector, OnANineBySixteenScreenItKeepsItsOwnSize) {
  ScreenOf<> screen{{540, 960}};
  openMenu();
  settle();
  EXPECT_FLOAT_EQ(object("GameModeButton").worldScale().x, object("MenuCanvas").worldScale().x);
}

}  // namespace
}  // namespace rps::testing
