// The sign-in screen under a login dialog: the loading spinner lies wholly behind the dialog's
// card, on phones from 9:16 to 9:21.
#include <gtest/gtest.h>

#include "signin/SignInFixture.h"
#include "support/Phone.h"
#include "support/WorldExtent.h"

namespace rps::testing {
namespace {

class SignInOnPhone : public SignInFixture, public ::testing::WithParamInterface<Phone> {
 protected:
  ScreenOf<> screen{GetParam()};
  void attachToRuntime() override {
    SignInFixture::attachToRuntime();
    Runtime::get().devices().setRender(&screen.device);
  }
};

TEST_P(SignInOnPhone, TheSpinnerHidesBehindTheLoginDialog) {
  openToButtons();
  tap("facebookLoginButton");
  ASSERT_TRUE(standIn->loginDialogOpen());
  step();
  ScreenObject* spinner = scene::find("spinner");
  ScreenObject* card = scene::find("socialLoginCard");
  ASSERT_NE(spinner, nullptr) << "the loading overlay shows while the dialog is open";
  ASSERT_NE(card, nullptr);
  EXPECT_GT(card->effectiveSortingLayer(), spinner->effectiveSortingLayer());
  EXPECT_TRUE(worldExtent(*card).contains(worldExtent(*spinner)));
}

INSTANTIATE_TEST_SUITE_P(Phones, SignInOnPhone,
                         ::testing::Values(Phone{540, 960}, Phone{1080, 2340}, Phone{720, 1600}, Phone{1080, 2520}));

}  // namespace
}  // namespace rps::testing
