// The mode selector: the menu opens in mode 0, each arrow release toggles, and every new menu
// starts again in mode 0.
#include <gtest/gtest.h>

#include "menu/GameModeButton.h"
#include "menu/MenuFixture.h"
#include "platform/Screens.h"
#include "support/CaseText.h"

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

TEST_F(ModeSelector, SlidesUpFromFarBelowOverFiveSeconds) {
  openMenu();
  ScreenObject& selector = object("GameModeButton");
  EXPECT_LT(selector.position().y, -50.0f) << "starts near world height -100";
  run(2.0);
  const float midway = selector.position().y;
  EXPECT_GT(midway, -50.0f);
  EXPECT_LT(midway, -0.3f - 1.0f) << "ease-out-expo: most of the way, not there yet";
  run(3.0);
  EXPECT_FLOAT_EQ(selector.position().y, -0.3f);
}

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

}  // namespace
}  // namespace rps::testing
