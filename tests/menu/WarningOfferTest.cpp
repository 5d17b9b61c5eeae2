// The "Not Enough Coins!" warning keeps its text and timing and carries the button that opens a
// rewarded advert at once; the advert pays as the earn-coins panel's does. Other warnings carry
// no button.
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"

namespace rps::testing {
namespace {

class WarningOffer : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    saveCoins(40);
    openMenu();
    settle();
  }
};

TEST_F(WarningOffer, TooFewCoinsOffersTheAdvertThatPaysAHundred) {
  tap("gameMode");
  ASSERT_TRUE(shown("warningCanvas"));
  EXPECT_EQ(textOf("warningCanvas/content/wt"), "Not Enough Coins!");
  run(1.1);
  ASSERT_TRUE(shown("watchForCoinsButton"));
  adverts.rewarded().loaded = true;
  tap("watchForCoinsButton");
  EXPECT_EQ(adverts.rewarded().shows, 1);
  EXPECT_FALSE(shown("warningCanvas"));
  adverts.rewarded().onUserEarnedReward.raise(ads::Reward{"coins", 7});
  EXPECT_EQ(savedCoins(), 140);
  run(1.0);
  EXPECT_EQ(textOf("playerCoinText"), "140");
}

TEST_F(WarningOffer, TheWarningStillHidesAfterTwoAndAHalfSeconds) {
  tap("gameMode");
  run(2.4);
  EXPECT_TRUE(shown("warningCanvas"));
  run(0.2);
  EXPECT_FALSE(shown("warningCanvas"));
}

TEST_F(WarningOffer, AWarningWithoutTheOfferHasNoButton) {
  events->showWarning("No Ads!");
  run(1.1);
  EXPECT_TRUE(shown("warningCanvas"));
  EXPECT_FALSE(shown("watchForCoinsButton"));
}

}  // namespace
}  // namespace rps::testing
