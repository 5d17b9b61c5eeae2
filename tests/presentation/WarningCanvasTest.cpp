// The menu's warning pop-up: the pop-in (backdrop fade, content drop), the 2.5 s stay and a
// second warning while the first is still up.
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "presentation/WarningCanvas.h"

namespace rps::testing {
namespace {

class WarningPopup : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    openMenu();
    // The panel's alpha is read before a warning is shown, so it is the value the fade has to end
    // at, and no test needs a fixed number for it.
    restAlpha = object("warningCanvas/panel").image()->color.a;
  }
  float contentY() { return object("warningCanvas/content").position().y; }
  float backdropAlpha() { return object("warningCanvas/panel").image()->color.a; }

  float restAlpha = 0;
};

TEST_F(WarningPopup, IsHiddenUntilAWarningIsShown) { EXPECT_FALSE(shown("warningCanvas")); }

TEST_F(WarningPopup, TheContentWaitsAboveTheScreenThenDropsInAndThePopupHidesAfterTwoAndAHalfSeconds) {
  events->showWarning("Not Enough Coins!");
  EXPECT_TRUE(shown("warningCanvas"));
  EXPECT_EQ(textOf("warningCanvas/content/wt"), "Not Enough Coins!");

  run(1.0 / 60);
  EXPECT_FLOAT_EQ(contentY(), camHeight());
  EXPECT_LT(backdropAlpha(), restAlpha);
  // About 0.47 s after the call, just short of the 0.5 s delay, so the content must not have moved
  // yet.
  run(0.45);
  EXPECT_FLOAT_EQ(contentY(), camHeight()) << "still waiting out its 0.5 s delay";
  run(0.15);  // 0.6 s after the call
  EXPECT_FLOAT_EQ(backdropAlpha(), restAlpha) << "the fade takes 0.5 s";
  EXPECT_LT(contentY(), camHeight());
  EXPECT_GT(contentY(), 0.0f) << "dropping";
  run(0.45);
  EXPECT_FLOAT_EQ(contentY(), 0.0f);

  run(1.35);  // 2.4 s after the call
  EXPECT_TRUE(shown("warningCanvas"));
  run(0.15);
  EXPECT_FALSE(shown("warningCanvas"));
}

TEST_F(WarningPopup, ASecondWarningPopsInAfreshButClosesWhenTheFirstHideFallsDue) {
  events->showWarning("first");
  run(1.0);
  ASSERT_FLOAT_EQ(contentY(), 0.0f);

  events->showWarning("second");
  run(1.0 / 60);
  EXPECT_EQ(textOf("warningCanvas/content/wt"), "second");
  EXPECT_FLOAT_EQ(contentY(), camHeight()) << "a fresh pop-in";
  EXPECT_LT(backdropAlpha(), restAlpha);

  // About 2.42 s after the first call but only 1.42 s after the second. The close that follows at
  // about 2.57 s can therefore only come from the first call's timer.
  run(1.4);  // 2.4 s after the first call
  EXPECT_TRUE(shown("warningCanvas"));
  run(0.15);
  EXPECT_FALSE(shown("warningCanvas")) << "the first hide still falls due 2.5 s after the first call";
  // Now about 2.57 s after the second call, so its own hide has run too and must do no harm on a
  // popup that is already closed.
  run(1.0);
  EXPECT_FALSE(shown("warningCanvas")) << "the second hide finds it closed";
}

TEST_F(WarningPopup, ATapOnThePopupClosesItEarlyAndTheTimedCloseStillFallsDue) {
  events->showWarning("first");
  run(1.2);
  tap("warningCanvas/content");
  EXPECT_FALSE(shown("warningCanvas"));
  EXPECT_TRUE(scene::reachable(object("profileButton"))) << "taps reach the menu again";

  run(0.5);  // 1.7 s after the first call
  events->showWarning("second");
  // 1.2 + 0.5 + 0.9 = 2.6 s after the first call and only 0.9 s after the second: closing by tap
  // must not cancel the pending hide.
  run(0.9);  // the first call's hide falls due at 2.5 s and closes the second warning
  EXPECT_FALSE(shown("warningCanvas"));
}

TEST_F(WarningPopup, ATapOnTheBackdropClosesItToo) {
  events->showWarning("Not Enough Coins!");
  // Early enough that the content still waits above the screen and the backdrop is still fading,
  // so the tap has to work during the pop-in.
  run(0.2);
  tap("warningCanvas/panel");
  EXPECT_FALSE(shown("warningCanvas"));
}

TEST_F(WarningPopup, AWarningAfterTheLastHideShowsAgainWithItsOwnTimer) {
  events->showWarning("first");
  // Past the 2.5 s hide, so no older timer is pending and the next warning must last its full
  // time: up at 2.4 s, gone by 2.55 s.
  run(2.6);
  ASSERT_FALSE(shown("warningCanvas"));
  events->showWarning("again");
  run(2.4);
  EXPECT_TRUE(shown("warningCanvas"));
  EXPECT_FLOAT_EQ(contentY(), 0.0f);
  EXPECT_FLOAT_EQ(backdropAlpha(), restAlpha);
  run(0.15);
  EXPECT_FALSE(shown("warningCanvas"));
}

}  // namespace
}  // namespace rps::testing
