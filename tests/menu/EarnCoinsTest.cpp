// The earn-coins panel: the social rewards (once per page, remembered in the save file), the
// addresses they open, the installed-app query and the rewarded-advert button.
#include <gtest/gtest.h>

#include <memory>

#include "BuildSettings.h"
#include "menu/EarnCoins.h"
#include "menu/MenuFixture.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

const std::string kFacebookWeb = std::string(build::kFacebookWebHost) + "/corvellastudio";
const std::string kFacebookApp = std::string("fb://page/") + build::kFacebookPageId;
const std::string kInstagramWeb = std::string(build::kInstagramWebHost) + "/corvellastudio";
const std::string kInstagramApp = "instagram://user?username=corvellastudio";
const std::string kYoutubeWeb =
    std::string(build::kYoutubeWebHost) + "/channel/" + build::kYoutubeChannelId + "?sub_confirmation=1";

class EarnCoinsPanel : public MenuFixture {
 protected:
  void openPanel() {
    openMenu();
    settle();
    tap("earnCoinsButton");
    run(1.1);  // the box has dropped in
  }
  // The header's number once it has counted to the new sum.
  std::string coinText() {
    run(1.0);
    return textOf("playerCoinText");
  }
};

TEST_F(EarnCoinsPanel, OnAFreshRecordEverySocialButtonIsEnabled) {
  openPanel();
  EXPECT_TRUE(enabled("facebookButton"));
  EXPECT_TRUE(enabled("instagramButton"));
  EXPECT_TRUE(enabled("youtubeButton"));
}

TEST_F(EarnCoinsPanel, AFacebookRewardIsSavedAtOnceAndPaidHalfASecondLater) {
  openPanel();
  tap("facebookButton");
  EXPECT_TRUE(saves->Load().likedFacebook) << "the flag is saved before the page opens";
  // The purse still holds its first 100 although the flag is already in the file: the flag and the
  // coins are written at two different moments.
  EXPECT_EQ(savedCoins(), 100);
  EXPECT_TRUE(enabled("facebookButton")) << "until the reward routine has run";
  EXPECT_EQ(playedCount("earnedCoin"), 0);

  run(0.5);
  EXPECT_FALSE(enabled("facebookButton"));
  EXPECT_TRUE(enabled("instagramButton"));
  EXPECT_EQ(savedCoins(), 200);
  EXPECT_EQ(coinText(), "200");
  EXPECT_EQ(playedCount("earnedCoin"), 1);
}

TEST_F(EarnCoinsPanel, ATakenRewardKeepsItsButtonDisabledOnReopeningAndAfterARestart) {
  openPanel();
  tap("facebookButton");
  run(0.6);
  tap("earnCoinsCanvas/closeButton");
  tap("earnCoinsButton");
  EXPECT_FALSE(enabled("facebookButton"));

  // A new run of the app: a new save manager reads the file, a new menu is built.
  restartRuntime();
  saves = std::make_unique<SaveManager>(dataDir.string());
  SaveManager::registerInstance(saves.get());
  ads::setSdk(&adverts);
  openPanel();
  EXPECT_FALSE(enabled("facebookButton"));
  EXPECT_TRUE(enabled("instagramButton"));
  EXPECT_TRUE(enabled("youtubeButton"));
  EXPECT_EQ(coinText(), "200");
  // The claimed page's button shows its tick; the others show none.
  EXPECT_TRUE(scene::find("facebookButton/claimedMark"));
  EXPECT_FALSE(scene::find("instagramButton/claimedMark"));
  EXPECT_FALSE(scene::find("youtubeButton/claimedMark"));
}

TEST_F(EarnCoinsPanel, TheThreeRewardsAddThreeHundredCoinsOnce) {
  openPanel();
  for (const char* button : {"facebookButton", "instagramButton", "youtubeButton"}) {
    tap(button);
    // The button stays enabled until the routine has run, so this tap does get through. It must
    // not pay again, because the flag is already saved by then.
    tap(button);  // a quick second tap, before the button has gone grey
  }
  run(0.6);
  // The first 100 plus three rewards of 100 make 400; if the second taps counted too, it would be
  // 700.
  EXPECT_EQ(savedCoins(), 400);
  EXPECT_EQ(coinText(), "400");
  EXPECT_EQ(playedCount("earnedCoin"), 3);
  EXPECT_FALSE(enabled("facebookButton"));
  EXPECT_FALSE(enabled("instagramButton"));
  EXPECT_FALSE(enabled("youtubeButton"));

  // Calling the methods directly goes round the disabled buttons, which shows that the saved
  // flags, and not just the grey buttons, prevent a second payment.
  events->openFacebookPage();
  events->openInstagramPage();
  events->openYoutube();
  run(0.6);
  EXPECT_EQ(savedCoins(), 400);
  const PlayerData& record = saves->Load();
  EXPECT_TRUE(record.likedFacebook && record.likedInstagram && record.likedYoutube);
}

// The video channel is listed with the same web address for both states, since its page does not
// depend on an installed app.
struct AddressCase {
  const char* button;
  bool appInstalled;
  std::string address;
  friend void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.button << (c.appInstalled ? " with the app" : " without the app");
  }
};

class SocialAddress : public EarnCoinsPanel, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(SocialAddress, OpensTheAppLinkWhenTheAppIsInstalledAndTheWebPageOtherwise) {
  const AddressCase& c = GetParam();
  // Both apps get the same state, set before the tap that asks about them.
  system.installedApps = {{"com.facebook.katana", c.appInstalled}, {"com.instagram.android", c.appInstalled}};
  openPanel();
  tap(c.button);
  // Stops the test if nothing was opened, since front() on an empty list is undefined; it also
  // rules out the app link and the web page both opening.
  ASSERT_EQ(system.opened.size(), 1u);
  EXPECT_EQ(system.opened.front(), c.address);
}

INSTANTIATE_TEST_SUITE_P(Pages, SocialAddress,
                         ::testing::Values(AddressCase{"facebookButton", true, kFacebookApp},
                                           AddressCase{"facebookButton", false, kFacebookWeb},
                                           AddressCase{"instagramButton", true, kInstagramApp},
                                           AddressCase{"instagramButton", false, kInstagramWeb},
                                           AddressCase{"youtubeButton", true, kYoutubeWeb},
                                           AddressCase{"youtubeButton", false, kYoutubeWeb}));

TEST_F(EarnCoinsPanel, TheAppQueryAsksForTheRightPackageAndTheVideoChannelAsksNothing) {
  openPanel();
  tap("facebookButton");
  tap("instagramButton");
  tap("youtubeButton");
  // Compares the whole list, so the order of the taps counts and a third query from the video
  // button would fail it.
  EXPECT_EQ(system.asked, (std::vector<std::string>{"com.facebook.katana", "com.instagram.android"}));
  EXPECT_EQ(countLines(" ********LaunchOtherApp "), 2);
}

TEST_F(EarnCoinsPanel, AFailingLaunchQueryIsLoggedAndTheWebPageIsUsed) {
  // The app is marked as installed, so the web page below can come only from the failing query and
  // not from a missing app.
  system.installedApps = {{"com.facebook.katana", true}};
  system.launchQueryFailure = "java.lang.NullPointerException: no activity";
  openPanel();
  tap("facebookButton");
  EXPECT_TRUE(logged("exceptionjava.lang.NullPointerException: no activity"));
  ASSERT_EQ(system.opened.size(), 1u);
  EXPECT_EQ(system.opened.front(), kFacebookWeb);
  run(0.6);
  EXPECT_EQ(savedCoins(), 200) << "the reward is for opening the page, whichever address";
}

TEST_F(EarnCoinsPanel, IsAppInstalledAnswersTheLaunchQuery) {
  system.installedApps = {{"com.instagram.android", true}};
  openMenu();
  EXPECT_TRUE(events->IsAppInstalled("com.instagram.android"));
  EXPECT_FALSE(events->IsAppInstalled("com.facebook.katana"));
  system.launchQueryFailure = "broken bridge";
  // The same package was reported as installed three lines earlier; a query that fails counts as
  // not installed.
  EXPECT_FALSE(events->IsAppInstalled("com.instagram.android"));
}

TEST_F(EarnCoinsPanel, TheRewardedAdvertButtonShowsALoadedAdvertAndItsRewardPaysOnce) {
  openPanel();
  adverts.rewarded().loaded = true;
  tap("rewardedAdButton");
  EXPECT_EQ(adverts.rewarded().shows, 1);
  EXPECT_EQ(playedCount("clickSound"), 2) << "the panel's opening and the button";
  // The advert's reward event is raised by hand. Its amount of 7 has no influence: the purse goes
  // from 100 to 200.
  adverts.rewarded().onUserEarnedReward.raise(ads::Reward{"coins", 7});
  EXPECT_EQ(savedCoins(), 200);
  EXPECT_EQ(coinText(), "200");
}

TEST_F(EarnCoinsPanel, TheRewardedAdvertButtonWithoutAnAdvertWarnsInTheMenuAndPaysNothing) {
  openPanel();
  tap("rewardedAdButton");
  EXPECT_TRUE(shown("warningCanvas"));
  EXPECT_EQ(textOf("warningCanvas/content/wt"), "No Ads!");
  // No advert is marked as loaded here, so the tap ends in the warning and the purse keeps its
  // 100.
  EXPECT_EQ(savedCoins(), 100);
}

}  // namespace
}  // namespace rps::testing
