// The back key on the menu: it closes the topmost panel or pop-up, one per press, and with
// nothing open it asks on the quit card before it leaves the game. The versus screen and an
// open advert keep the key.
#include <gtest/gtest.h>

#include <string>

#include "matchmaking/VS.h"
#include "menu/MenuFixture.h"
#include "platform/App.h"
#include "shared/Settings.h"

namespace rps::testing {
namespace {

// Sends back-key presses through the runtime's key queue to a settled menu, then checks which
// panels are still shown and whether the game was asked to quit. Panels are opened by calling the
// menu's event methods directly, and time is run before the press so that they are in place. The
// log line held here is the second sign of leaving, beside the quit request.
constexpr const char* kLeaving = "The back key leaves the game";

class MenuBackKey : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    openMenu();
    settle();
  }
  void pressBack() {
    Runtime::get().input().queueKey(Key::Back, true);
    step();
    Runtime::get().input().queueKey(Key::Back, false);
    step();
  }
};

TEST_F(MenuBackKey, WithNothingOpenAsksAndYesLeavesTheGame) {
  pressBack();
  EXPECT_TRUE(shown("quitCard"));
  EXPECT_FALSE(app::quitRequested());
  run(1.1);
  tap("quitCard/yesButton");
  EXPECT_TRUE(app::quitRequested());
  EXPECT_EQ(countLines(kLeaving), 1);
}

// No, or the back key again, closes the question and the menu goes on.
TEST_F(MenuBackKey, NoOrTheKeyAgainStaysInTheGame) {
  for (bool byKey : {false, true}) {
    pressBack();
    ASSERT_TRUE(shown("quitCard"));
    run(1.1);
    if (byKey)
      pressBack();
    else
      tap("quitCard/noButton");
    EXPECT_FALSE(shown("quitCard")) << (byKey ? "back key" : "no");
    EXPECT_FALSE(app::quitRequested()) << (byKey ? "back key" : "no");
  }
  EXPECT_EQ(countLines(kLeaving), 0);
}

class OpenPanel : public MenuBackKey, public ::testing::WithParamInterface<std::string> {
 protected:
  // The parameter serves three ends: it picks the method to call, names the object to look for and
  // becomes the test's name.
  void open(const std::string& panel) {
    if (panel == "userSettingsCanvas") events->showUserSettingsCanvas();
    if (panel == "earnCoinsCanvas") events->showEarnCoinsCanvas();
    if (panel == "findOpponentCanvas") events->showOpponentSearchCanvas();
  }
};

TEST_P(OpenPanel, ClosesItAndASecondPressAsksToLeave) {
  open(GetParam());
  run(1.1);
  ASSERT_TRUE(shown(GetParam()));
  pressBack();
  EXPECT_FALSE(shown(GetParam()));
  EXPECT_FALSE(shown("quitCard"));
  pressBack();
  EXPECT_TRUE(shown("quitCard"));
  EXPECT_FALSE(app::quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Panels, OpenPanel,
                         ::testing::Values("userSettingsCanvas", "earnCoinsCanvas", "findOpponentCanvas"),
                         [](const auto& info) { return info.param; });

TEST_F(MenuBackKey, AWarningOverAPanelGoesFirstThenThePanel) {
  events->showEarnCoinsCanvas();
  run(1.1);
  events->showWarning("No Ads!");
  run(0.6);
  pressBack();
  EXPECT_FALSE(shown("warningCanvas"));
  EXPECT_TRUE(shown("earnCoinsCanvas"));
  pressBack();
  EXPECT_FALSE(shown("earnCoinsCanvas"));
  EXPECT_FALSE(app::quitRequested());
}

TEST_F(MenuBackKey, TheVersusScreenOnItsWayToTheMatchKeepsTheKey) {
  VS::live()->showVS();
  // Half a second into a presentation that takes four, so the match has not loaded yet.
  run(0.5);
  pressBack();
  EXPECT_FALSE(app::quitRequested());
  EXPECT_TRUE(VS::live()->object().shownSelf());
}

TEST_F(MenuBackKey, APanelThatDoesNotCloseWithTheKeyStillKeepsTheGameFromLeaving) {
  ScreenObject& cover = ScreenObject::create("unknownPanel", &object("MenuCanvas"));
  cover.sortingLayer = 250;
  cover.addImage().catchesPointer = true;
  cover.addRect().stretch = true;
  step();
  // Makes sure that the stretched, pointer-catching cover really blocks the start button;
  // otherwise the check that the game stays open would prove nothing.
  ASSERT_FALSE(scene::reachable(object("gameMode")));
  pressBack();
  EXPECT_FALSE(app::quitRequested());
  EXPECT_EQ(countLines(kLeaving), 0);
}

TEST_F(MenuBackKey, AnOpenAdvertKeepsTheKey) {
  events->showUserSettingsCanvas();
  run(1.1);
  Settings::adShowing = true;
  pressBack();
  EXPECT_TRUE(shown("userSettingsCanvas"));
  EXPECT_FALSE(app::quitRequested());
  // The flag is static and would outlast this test, so it is put back.
  Settings::adShowing = false;
}

}  // namespace
}  // namespace rps::testing
