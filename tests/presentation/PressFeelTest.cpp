// Every button of the menu feels pressed alike: the ordinary buttons (profile, free coins, the
// panels' buttons and close crosses) shrink and spring back as the tagged ones do, without a
// second click sound; and the big mode label switches the mode as the arrow does.
#include <gtest/gtest.h>

#include <string>

#include "menu/MenuFixture.h"

namespace rps::testing {
namespace {

class PressFeelTest : public MenuFixture {
 protected:
  void press(const std::string& path) { pointer(path, true); }
  void release(const std::string& path) { pointer(path, false); }
  float scaleOf(const std::string& path) { return object(path).localScale().x; }

  // Opens whatever holds the button: nothing on the menu, else its panel.
  void reveal(const std::string& panel) {
    if (panel == "profile") events->showUserSettingsCanvas();
    if (panel == "earnCoins") events->showEarnCoinsCanvas();
    run(1.1);
  }

 private:
  void pointer(const std::string& path, bool down) {
    Vec2 pixel = Runtime::get().worldToPixel(Runtime::get().visualCentre(object(path)));
    if (down)
      Runtime::get().input().queuePointerDown(pixel);
    else
      Runtime::get().input().queuePointerUp(pixel);
    step();
  }
};

struct ButtonCase {
  const char* panel;  // "" for the menu itself
  const char* button;
  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.button; }
};

class OrdinaryButton : public PressFeelTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(OrdinaryButton, ShrinksWhilePressedAndSpringsBackWithoutASecondClick) {
  openMenu();
  settle();
  reveal(GetParam().panel);
  const std::string button = GetParam().button;
  const float own = scaleOf(button);
  const int clicksBefore = playedCount("clickSound");
  press(button);
  run(0.3);
  EXPECT_FLOAT_EQ(scaleOf(button), own * own * 0.9f);
  EXPECT_EQ(playedCount("clickSound"), clicksBefore) << "the press itself makes no sound";
  release(button);
  run(0.3);
  EXPECT_FLOAT_EQ(scaleOf(button), own);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, OrdinaryButton,
    ::testing::Values(ButtonCase{"", "profileButton"}, ButtonCase{"", "earnCoinsButton"},
                      ButtonCase{"profile", "userSettingsCanvas/closeButton"}, ButtonCase{"profile", "privacyButton"},
                      ButtonCase{"earnCoins", "earnCoinsCanvas/closeButton"},
                      ButtonCase{"earnCoins", "rewardedAdButton"}, ButtonCase{"earnCoins", "facebookButton"},
                      ButtonCase{"earnCoins", "instagramButton"}, ButtonCase{"earnCoins", "youtubeButton"}));

TEST_F(PressFeelTest, ADisabledButtonDoesNotMove) {
  saves->Load().likedFacebook = true;
  saves->Save();
  openMenu();
  settle();
  reveal("earnCoins");
  ASSERT_FALSE(enabled("facebookButton"));
  press("facebookButton");
  run(0.3);
  EXPECT_FLOAT_EQ(scaleOf("facebookButton"), 1.0f);
  release("facebookButton");
  EXPECT_FLOAT_EQ(scaleOf("facebookButton"), 1.0f);
}

TEST_F(PressFeelTest, TheModeLabelSwitchesTheModeWithTheArrowsFeel) {
  openMenu();
  settle();
  ASSERT_EQ(Settings::gameMode, GameMode::DrawnOpponent);
  press("pvscpu");
  EXPECT_EQ(playedCount("clickSound"), 1) << "the click sounds at the press";
  run(0.3);
  EXPECT_FLOAT_EQ(scaleOf("pvscpu"), 0.9f);
  release("pvscpu");
  EXPECT_EQ(Settings::gameMode, GameMode::TwoPlayers);
  EXPECT_TRUE(shown("pvsp"));
  EXPECT_FALSE(shown("pvscpu"));

  run(0.5);
  tap("pvsp");
  EXPECT_EQ(Settings::gameMode, GameMode::DrawnOpponent);
  EXPECT_TRUE(shown("pvscpu"));
  EXPECT_EQ(playedCount("clickSound"), 2);
}

TEST_F(PressFeelTest, AReleaseOfTheLabelAwayFromItSwitchesNothing) {
  openMenu();
  settle();
  press("pvscpu");
  Runtime::get().input().queuePointerUpOverNothing();
  step();
  run(0.3);
  EXPECT_EQ(Settings::gameMode, GameMode::DrawnOpponent);
  EXPECT_FLOAT_EQ(scaleOf("pvscpu"), 1.0f);
}

}  // namespace
}  // namespace rps::testing
