#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "ads/AdsFixture.h"
#include "platform/Time.h"
#include "profile/HeaderControl.h"

namespace rps::testing {
namespace {

using Level = log::Level;

// A component that only owns delayed calls, to watch the game clock.
struct ClockProbe : Component {};

// Gives the tests a suite name of their own; the set-up and the helpers come from AdsFixture.
class AdManagerTest : public AdsFixture {};

// ---- start -------------------------------------------------------------------------------------

TEST_F(AdManagerTest, TheFirstManagerSetsUpTheSdkAndShowsTheBanner) {
  // startManager() also makes a step, so the manager's start has already run when the checks
  // begin.
  AdManager& manager = startManager();

  EXPECT_EQ(AdManager::live(), &manager);
  EXPECT_EQ(sdk.initializations, 1);
  ASSERT_EQ(sdk.configurations.size(), 1u);
  EXPECT_TRUE(sdk.configurations[0].tagForChildDirectedTreatment);
  EXPECT_TRUE(manager.object().keptAcrossScreens());

  EXPECT_EQ(manager.bannerAdID, build::kBannerAdUnit);
  EXPECT_EQ(manager.intersitialsID, build::kInterstitialAdUnit);
  EXPECT_EQ(manager.rewardedAdID, build::kRewardedAdUnit);

  // The size is asserted before banner() is used, because that accessor takes the last element and
  // an empty list has none.
  ASSERT_EQ(sdk.banners.size(), 1u);
  EXPECT_EQ(sdk.banner().unitId, build::kBannerAdUnit);
  EXPECT_EQ(sdk.banner().size, ads::AdSize::Smart);
  EXPECT_EQ(sdk.banner().position, ads::AdPosition::Bottom);
  EXPECT_EQ(sdk.banner().loads, 1);
  EXPECT_EQ(sdk.banner().shows, 1);

  ASSERT_EQ(sdk.interstitials.size(), 1u);
  EXPECT_EQ(sdk.interstitial().unitId, build::kInterstitialAdUnit);
  EXPECT_EQ(sdk.interstitial().loads, 1);
  EXPECT_EQ(sdk.interstitial().onAdOpening.size(), 1u);
  EXPECT_EQ(sdk.interstitial().onAdClosed.size(), 1u);

  ASSERT_EQ(sdk.rewardeds.size(), 1u);
  EXPECT_EQ(sdk.rewarded().unitId, build::kRewardedAdUnit);
  EXPECT_EQ(sdk.rewarded().loads, 1);
  // The count is a sum over the five event lists of a rewarded advert, so 5 fits one handler on
  // each.
  EXPECT_EQ(sdk.rewarded().handlerCount(), 5);
}

// An ad unit id is a publisher part and a unit part with a slash between. The test compares the
// parts before the slash, so a unit taken from another account is noticed.
TEST_F(AdManagerTest, TheUnitIdsShareOnePublisher) {
  // For an id such as "a/b" this gives "a"; with no slash, find returns npos and the whole id is
  // compared.
  auto publisher = [](const std::string& id) { return id.substr(0, id.find('/')); };
  const std::string banner = build::kBannerAdUnit;
  // rfind with position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(banner.rfind("ca-app-pub-", 0), 0u);
  EXPECT_EQ(publisher(banner), publisher(build::kInterstitialAdUnit));
  EXPECT_EQ(publisher(banner), publisher(build::kRewardedAdUnit));
}

// Two managers can meet when a screen brings its own. The later one must go without setting up the
// SDK or creating adverts again, and its one visible effect is another show of the existing
// banner.
TEST_F(AdManagerTest, ASecondManagerLeavesTheFirstInChargeAndShowsTheBannerAgain) {
  AdManager& first = startManager();
  ScreenObject& secondObject = ScreenObject::create("AdManager");
  secondObject.addComponent<AdManager>();
  // The weak reference is taken before the step, since the object is expected to be gone after it
  // and secondObject must not be used from then on.
  ObjectRef second = secondObject.ref();
  step();

  EXPECT_EQ(AdManager::live(), &first);
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(sdk.initializations, 1);
  EXPECT_EQ(sdk.banners.size(), 1u);
  EXPECT_EQ(sdk.interstitials.size(), 1u);
  EXPECT_EQ(sdk.rewardeds.size(), 1u);
  // One show comes from the first manager's start, the other from the second manager before it
  // goes.
  EXPECT_EQ(sdk.banner().shows, 2);
}

TEST_F(AdManagerTest, TheManagerOutlivesAScreenChangeAndTheNextScreensManagerStepsAside) {
  openWelcome();
  AdManager* first = AdManager::live();
  // The shows so far are remembered instead of assumed, as opening the menu has already added to
  // the counter.
  const int shows = sdk.banner().shows;
  Screens::load("WelcomeScene");
  step();
  step();

  EXPECT_EQ(AdManager::live(), first);
  EXPECT_EQ(sdk.initializations, 1);
  EXPECT_EQ(sdk.banners.size(), 1u);
  // The newcomer shows it once, the new screen's header once more.
  EXPECT_EQ(sdk.banner().shows, shows + 2);
}

// ---- banner ------------------------------------------------------------------------------------

TEST_F(AdManagerTest, OnlyTheWordsShowAndHideMoveTheBanner) {
  // The numbers are the expected increase of each counter for one call, not totals.
  struct Case {
    std::string word;
    int shows, hides;
  };
  // The match is exact: another case, an empty word or a trailing space, as in "show ", moves
  // nothing.
  const std::vector<Case> cases = {
      {"show", 1, 0}, {"hide", 0, 1}, {"Show", 0, 0}, {"HIDE", 0, 0}, {"", 0, 0}, {"degil", 0, 0}, {"show ", 0, 0},
  };
  AdManager& manager = startManager();
  for (const auto& c : cases) {
    // All cases share one banner, so the counters are read afresh before each call and only the
    // difference is judged.
    const int shows = sdk.banner().shows, hides = sdk.banner().hides;
    manager.SetBannerAdPosition(c.word);
    EXPECT_EQ(sdk.banner().shows - shows, c.shows) << '"' << c.word << '"';
    EXPECT_EQ(sdk.banner().hides - hides, c.hides) << '"' << c.word << '"';
  }
}

TEST_F(AdManagerTest, WithoutABannerShowAndHideDoNothing) {
  AdManager& manager = startManager();
  // Only the manager lets go of the banner. The fake SDK still holds it, so the counters can be
  // read below: the single show is the one made at start.
  manager.bannerView.reset();
  manager.SetBannerAdPosition("show");
  manager.SetBannerAdPosition("hide");
  EXPECT_EQ(sdk.banner().shows, 1);
  EXPECT_EQ(sdk.banner().hides, 0);
}

TEST_F(AdManagerTest, ABannerPageReplacesTheBanner) {
  struct Case {
    std::string page;
    ads::AdSize size;
    ads::AdPosition position;
  };
  // Only the exact word "game" gives the standard banner at the bottom right; any other word here,
  // "Game" and the empty one included, gives the smart banner at the bottom.
  const std::vector<Case> cases = {
      {"game", ads::AdSize::Standard, ads::AdPosition::BottomRight},
      {"degil", ads::AdSize::Smart, ads::AdPosition::Bottom},
      {"Game", ads::AdSize::Smart, ads::AdPosition::Bottom},
      {"", ads::AdSize::Smart, ads::AdPosition::Bottom},
  };
  AdManager& manager = startManager();
  for (const auto& c : cases) {
    // The reference stays good after the replacement, because the SDK's list holds shared
    // pointers: growing the list moves the pointers, not the banners.
    FakeBanner& old = sdk.banner();
    manager.setBannerPosition(c.page);
    EXPECT_EQ(old.destroys, 1) << c.page;
    // Asserted, because the checks after it would otherwise examine the old banner and say nothing
    // about a new one.
    ASSERT_NE(&sdk.banner(), &old) << c.page;
    EXPECT_EQ(manager.bannerView.get(), &sdk.banner()) << c.page;
    EXPECT_EQ(sdk.banner().size, c.size) << c.page;
    EXPECT_EQ(sdk.banner().position, c.position) << c.page;
    EXPECT_EQ(sdk.banner().loads, 1) << c.page;
    EXPECT_EQ(sdk.banner().unitId, build::kBannerAdUnit) << c.page;
  }
}

// ---- interstitial ------------------------------------------------------------------------------

TEST_F(AdManagerTest, AnInterstitialThatIsNotLoadedIsSkippedAndLoadedAgain) {
  AdManager& manager = startManager();
  manager.ShowIntersitials();
  EXPECT_EQ(sdk.interstitial().shows, 0);
  // One load from the start and one from the failed attempt to show. The same object is loaded
  // again; the clock and the flag stay untouched because no advert opened.
  EXPECT_EQ(sdk.interstitial().loads, 2);
  EXPECT_FALSE(Settings::adShowing);
  EXPECT_EQ(Time::rate(), 1.0f);
}

TEST_F(AdManagerTest, ALoadedInterstitialIsShownWithoutAnotherLoad) {
  AdManager& manager = startManager();
  // The fake never becomes loaded through loadAd(), so the test has to say so itself.
  sdk.interstitial().loaded = true;
  manager.ShowIntersitials();
  EXPECT_EQ(sdk.interstitial().shows, 1);
  EXPECT_EQ(sdk.interstitial().loads, 1);
  EXPECT_EQ(sdk.interstitials.size(), 1u);
}

// The opening event alone causes all of this; the test raises it without calling
// ShowIntersitials().
TEST_F(AdManagerTest, AnOpenInterstitialStopsTheGameClockRaisesTheFlagAndPausesTheLongSounds) {
  startManager();
  sdk.interstitial().onAdOpening.raise();

  EXPECT_EQ(countLines(Level::Info, "ad openned"), 1);
  EXPECT_EQ(Time::rate(), 0.0f);
  EXPECT_TRUE(Settings::adShowing);
  EXPECT_EQ(soundEvents("pause"), (std::vector<std::string>{"backgroundSound", "searchingOpponent"}));
  EXPECT_TRUE(soundEvents("unpause").empty());
}

TEST_F(AdManagerTest, ClosingTheInterstitialRunsTheClockAgainResumesThreeSoundsAndLoadsTheNext) {
  startManager();
  sdk.interstitial().onAdOpening.raise();
  // The pauses of the opening are dropped here, so the empty "pause" list below speaks of the
  // close alone.
  audio.events.clear();
  sdk.interstitial().onAdClosed.raise();

  EXPECT_EQ(Time::rate(), 1.0f);
  EXPECT_FALSE(Settings::adShowing);
  EXPECT_EQ(soundEvents("unpause"), (std::vector<std::string>{"backgroundSound", "vsSound", "searchingOpponent"}));
  EXPECT_TRUE(soundEvents("pause").empty());
  // The first load was made at start, the second by the close. The interstitial object is used
  // again, unlike a rewarded advert, which is replaced.
  EXPECT_EQ(sdk.interstitial().loads, 2);
  EXPECT_EQ(sdk.interstitials.size(), 1u);
}

TEST_F(AdManagerTest, TimedCallsStandStillWhileTheInterstitialIsOpen) {
  startManager();
  auto& probe = ScreenObject::create("probe").addComponent<ClockProbe>();
  bool rang = false;
  probe.schedule("ring", 0.5f, [&rang] { rang = true; });
  run(0.2);
  sdk.interstitial().onAdOpening.raise();
  // Read after the opening event, so it is the moment at which the clock must stay.
  const double frozenAt = Time::time();
  run(3.0);
  EXPECT_FALSE(rang);
  EXPECT_DOUBLE_EQ(Time::time(), frozenAt);

  sdk.interstitial().onAdClosed.raise();
  run(0.25);
  EXPECT_FALSE(rang);
  run(0.1);
  EXPECT_TRUE(rang);
}

TEST_F(AdManagerTest, InterstitialEventsAfterTheManagerHasGoneAreDropped) {
  startManager();
  auto interstitial = sdk.interstitials.back();
  restartRuntime();
  interstitial->onAdOpening.raise();
  EXPECT_EQ(countLines("ad openned"), 0);
  EXPECT_FALSE(Settings::adShowing);
  EXPECT_EQ(Time::rate(), 1.0f);
}

// ---- rewarded ----------------------------------------------------------------------------------

TEST_F(AdManagerTest, LoadingARewardedAdvertReplacesTheObjectAndUnsubscribesTheOld) {
  AdManager& manager = startManager();
  auto old = sdk.rewardeds.back();
  manager.LoadRewardedAd();

  ASSERT_EQ(sdk.rewardeds.size(), 2u);
  EXPECT_EQ(manager.rewardedAd.get(), &sdk.rewarded());
  // The old object loses its handlers at once, before the new one has loaded anything.
  EXPECT_EQ(old->handlerCount(), 0);
  EXPECT_EQ(sdk.rewarded().handlerCount(), 5);
  EXPECT_EQ(sdk.rewarded().loads, 1);

  // Late events of the replaced advert find nobody listening: the 100 coins are not paid and the
  // failure is not logged.
  old->onUserEarnedReward.raise({"coins", 100});
  old->onAdFailedToShow.raise("stale");
  EXPECT_EQ(savedCoins(), Settings::playerCoin);
  EXPECT_EQ(countLines("HandleRewardedAdFailedToShow event received with message: stale"), 0);
}

TEST_F(AdManagerTest, ALoadedRewardedAdvertIsShownAndLogged) {
  openWelcome();
  sdk.rewarded().loaded = true;
  // The count is taken after the menu has opened; showing a loaded advert must leave it as it is,
  // since the next one is loaded only by the later events.
  const std::size_t objects = sdk.rewardeds.size();
  AdManager::live()->ShowRewardedAd();

  EXPECT_EQ(sdk.rewarded().shows, 1);
  EXPECT_EQ(countLines(Level::Info, "ad is showing"), 1);
  EXPECT_EQ(countLines("ad is not loaded yet"), 0);
  EXPECT_EQ(sdk.rewardeds.size(), objects);
}

TEST_F(AdManagerTest, ARewardedAdvertThatIsNotLoadedWarnsThePlayerInTheirLanguageAndLoadsAgain) {
  struct Case {
    std::optional<std::string> country;
    std::string warning;
  };
  const std::vector<Case> cases = {
      {"TR", "Reklam Yok!"}, {"US", "No Ads!"}, {"DE", "No Ads!"}, {std::nullopt, "No Ads!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.country.value_or("no region"));
    restartRuntime();
    sdk.rewardeds.clear();
    openWelcome();
    Settings::meCountryCode = c.country;
    lines.clear();
    AdManager::live()->ShowRewardedAd();

    EXPECT_EQ(countLines(Level::Error, "ad is not loaded yet"), 1);
    ASSERT_EQ(sdk.rewardeds.size(), 2u);
    EXPECT_EQ(sdk.rewardeds.front()->shows, 0);
    EXPECT_EQ(sdk.rewarded().loads, 1);
    EXPECT_EQ(AdManager::live()->rewardedAd.get(), &sdk.rewarded());
    run(0.5);
    ScreenObject* text = scene::find("wt");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->text(), nullptr);
    EXPECT_EQ(text->text()->text, c.warning);
    EXPECT_EQ(savedCoins(), Settings::playerCoin);
  }
}

TEST_F(AdManagerTest, AWatchedRewardedAdvertPaysTheRewardUnitWhateverTheSdkReports) {
  const std::vector<ads::Reward> reports = {{"coins", 10}, {"coins", 0}, {"", 100}, {"gems", 1e9}, {"coins", -50}};
  for (const auto& report : reports) {
    SCOPED_TRACE(report.type + " " + std::to_string(report.amount));
    restartRuntime();
    openWelcome();
    const int before = savedCoins();
    lines.clear();
    audio.events.clear();
    sdk.rewarded().onUserEarnedReward.raise(report);

    EXPECT_EQ(savedCoins(), before + Settings::rewardCoin);
    EXPECT_EQ(countLines(Level::Warning, "Ödüllü reklam izlendi!!"), 1);
    EXPECT_EQ(soundEvents("play"), std::vector<std::string>{"earnedCoin"});
    run(1.0);  // the header counts to the new sum
    ScreenObject* coinText = scene::find("playerCoinText");
    ASSERT_NE(coinText, nullptr);
    EXPECT_EQ(coinText->text()->text, std::to_string(before + Settings::rewardCoin));
  }
}

// Both events ask for a new advert, each after its own delay, so one watched advert leads to two
// loads but to a single payment. The checks stand at 0.75, 0.85, 0.95 and 1.05 s: nothing new, one
// advert, still one, then two.
TEST_F(AdManagerTest, AWatchedAdvertIsPaidOnceAndTheNextIsLoadedAfterTheRewardAndAfterTheClose) {
  openWelcome();
  const int before = savedCoins();
  const std::size_t objects = sdk.rewardeds.size();
  FakeRewarded& watched = sdk.rewarded();
  // Both events are raised before any time passes, while this advert still has its handlers; the
  // first reload takes them away.
  watched.onUserEarnedReward.raise({"coins", 10});
  watched.onAdClosed.raise();

  run(0.75);
  EXPECT_EQ(sdk.rewardeds.size(), objects);
  run(0.1);  // 0.8 s after the reward
  EXPECT_EQ(sdk.rewardeds.size(), objects + 1);
  run(0.1);
  EXPECT_EQ(sdk.rewardeds.size(), objects + 1);
  run(0.1);  // 1 s after the close
  ASSERT_EQ(sdk.rewardeds.size(), objects + 2);
  EXPECT_EQ(AdManager::live()->rewardedAd.get(), &sdk.rewarded());
  // Index `objects` is the advert loaded after the reward. The one loaded after the close has
  // replaced it, so its handlers must be gone.
  EXPECT_EQ(sdk.rewardeds[objects]->handlerCount(), 0);
  EXPECT_EQ(sdk.rewarded().handlerCount(), 5);

  // Time goes on well past both delays to show that neither reload pays again.
  run(2.0);
  EXPECT_EQ(savedCoins(), before + Settings::rewardCoin);
}

TEST_F(AdManagerTest, ClosingWithoutARewardPaysNothingAndLoadsTheNextASecondLater) {
  openWelcome();
  const int before = savedCoins();
  const std::size_t objects = sdk.rewardeds.size();
  sdk.rewarded().onAdClosed.raise();
  // 0.95 s is just short of the second, and the next 0.1 s takes the clock to 1.05 s, just past
  // it.
  run(0.95);
  EXPECT_EQ(sdk.rewardeds.size(), objects);
  run(0.1);
  EXPECT_EQ(sdk.rewardeds.size(), objects + 1);
  EXPECT_EQ(savedCoins(), before);
  EXPECT_EQ(countLines("Ödüllü reklam izlendi!!"), 0);
}

TEST_F(AdManagerTest, AFailedShowIsOnlyLogged) {
  openWelcome();
  const int before = savedCoins();
  const std::size_t objects = sdk.rewardeds.size();
  sdk.rewarded().onAdFailedToShow.raise("Ad was already used");
  // Two seconds exceed both reload delays seen above, so a load started by the failure would have
  // shown up.
  run(2.0);
  EXPECT_EQ(countLines("HandleRewardedAdFailedToShow event received with message: Ad was already used"), 1);
  EXPECT_EQ(savedCoins(), before);
  EXPECT_EQ(sdk.rewardeds.size(), objects);
}

TEST_F(AdManagerTest, LoadedAndFailedLoadsChangeNothing) {
  AdManager& manager = startManager();
  // Messages written during the start are dropped, so an empty list proves that these two events
  // log nothing.
  lines.clear();
  sdk.rewarded().onAdLoaded.raise();
  sdk.rewarded().onAdFailedToLoad.raise("No fill");
  // Waits out a possible delayed retry: after "No fill" the manager keeps the same object and does
  // not load it again.
  run(2.0);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(sdk.rewardeds.size(), 1u);
  EXPECT_EQ(sdk.rewarded().loads, 1);
  EXPECT_EQ(manager.rewardedAd.get(), &sdk.rewarded());
}

TEST_F(AdManagerTest, ARewardOnAScreenWithoutAHeaderStillReachesTheSavedPurse) {
  startManager();
  // The precondition of the test: with a header alive, the payment could go through it and this
  // case would not be tried.
  ASSERT_EQ(HeaderControl::live(), nullptr);
  const int before = savedCoins();
  sdk.rewarded().onUserEarnedReward.raise({"coins", 5});
  EXPECT_EQ(savedCoins(), before + Settings::rewardCoin);
}

TEST_F(AdManagerTest, ARewardFillsANearlyFullPurseToTheTopWithOrWithoutAHeader) {
  for (bool withHeader : {false, true}) {
    SCOPED_TRACE(withHeader ? "menu header" : "no header");
    restartRuntime();
    if (withHeader)
      openWelcome();
    else
      startManager();
    saves->Load().playerCoin = 2147483600;
    saves->Save();
    sdk.rewarded().onUserEarnedReward.raise({"coins", 100});
    EXPECT_EQ(savedCoins(), 2147483647);
  }
}

}  // namespace
}  // namespace rps::testing
