// The back key on the sign-in screen: it closes the open login dialog first, does nothing while
// a login is under way or before the login buttons are up, and with the buttons up and nothing
// over them leaves the game, as on the menu.
#include <gtest/gtest.h>

#include "platform/App.h"
#include "signin/SignInFixture.h"

namespace rps::testing {
namespace {

constexpr const char* kLeaving = "The back key leaves the game";

class SignInBackKey : public SignInFixture {
 protected:
  void pressBack() {
    Runtime::get().input().queueKey(Key::Back, true);
    step();
    Runtime::get().input().queueKey(Key::Back, false);
    step();
  }
};

TEST_F(SignInBackKey, WithTheLoginButtonsUpLeavesTheGame) {
  openToButtons();
  pressBack();
  EXPECT_TRUE(app::quitRequested());
  EXPECT_EQ(countLines(kLeaving), 1);
}

TEST_F(SignInBackKey, BeforeTheLoginButtonsAreUpDoesNothing) {
  openSignIn();
  step();
  ASSERT_FALSE(buttonsShown());
  pressBack();
  EXPECT_FALSE(app::quitRequested());
}

TEST_F(SignInBackKey, ClosesTheLoginDialogFirstAndASecondPressLeaves) {
  openToButtons();
  tap("facebookLoginButton");
  ASSERT_TRUE(standIn->loginDialogOpen());
  pressBack();
  EXPECT_FALSE(standIn->loginDialogOpen());
  EXPECT_FALSE(app::quitRequested()) << "the press that closed the dialog";
  ASSERT_TRUE(runUntil([this] { return !overlayShown(); }));
  pressBack();
  EXPECT_TRUE(app::quitRequested());
}

TEST_F(SignInBackKey, WhileTheGuestIsOnTheWayToTheMenuDoesNothing) {
  openToButtons();
  tap("guestLoginButton");
  ASSERT_TRUE(overlayShown());
  pressBack();
  EXPECT_FALSE(app::quitRequested());
  EXPECT_TRUE(runUntil([this] { return onWelcome(); }, 3));
}

}  // namespace
}  // namespace rps::testing
