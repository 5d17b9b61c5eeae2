// The desktop stand-in of the advertising SDK: when loads finish, what its adverts show, how
// the player answers them, which events reach the game and when, and what it logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/standins/AdSdkStandIn.h"
#include "platform/Assets.h"
#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "platform/Time.h"
#include "support/WorldExtent.h"

namespace rps::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The log test searches each line for this id and for its prefix.
const std::string kUnit = "ca-app-pub-1234567890123456/9876543210";

class AdStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::reset();
    assets::setRoot(RPS_ASSET_DIR);
    previousSink = log::setSink([this](log::Level, std::string_view text) { lines.emplace_back(text); });
    wasTracing = log::tracing();
    log::setTracing(true);
    sdk = std::make_unique<AdSdkStandIn>();
  }
  void TearDown() override {
    sdk.reset();
    Runtime::reset();
    Runtime::get().clock().setRate(1);
    log::setSink(previousSink);
    log::setTracing(wasTracing);
  }

  void frame() { Runtime::get().step(kFrame); }
  void run(double seconds) {
    // Rounds to the nearest frame. The float kFrame is slightly above 1/60, so 0.2 / kFrame is
    // just under 12 and a plain cast would run 11 frames instead of 12.
    auto n = static_cast<long>(seconds / kFrame + 0.5);
    for (long i = 0; i < n; ++i) frame();
  }

  // Press and release at the centre of the shown object, as a finger would.
  void tap(const std::string& name) {
    ScreenObject* o = scene::find(name);
    ASSERT_NE(o, nullptr) << name;
    Vec2 pixel = Runtime::get().worldToPixel(Runtime::get().visualCentre(*o));
    Runtime::get().input().queuePointerDown(pixel);
    frame();
    Runtime::get().input().queuePointerUp(pixel);
    frame();
  }

  // An interstitial whose events are written into `events`, loaded.
  std::shared_ptr<ads::InterstitialAd> loadedInterstitial() {
    auto ad = sdk->createInterstitial(kUnit);
    ad->onAdOpening.subscribe([this] { events.push_back("opening"); });
    ad->onAdClosed.subscribe([this] { events.push_back("closed"); });
    ad->loadAd({});
    // A little longer than the load time, so rounding to whole frames cannot leave the load
    // unfinished.
    run(AdSdkStandIn::kLoadSeconds + 0.1);
    return ad;
  }
  // Listens to five events but does not load, for tests that watch the load itself or show without
  // one. The amount is cast to int so that 25 is written as "25", without decimals.
  std::shared_ptr<ads::RewardedAd> rewardedAdvert() {
    auto ad = sdk->createRewarded(kUnit);
    ad->onAdLoaded.subscribe([this] { events.push_back("loaded"); });
    ad->onAdFailedToLoad.subscribe([this](const std::string& m) { events.push_back("failed to load: " + m); });
    ad->onUserEarnedReward.subscribe([this](const ads::Reward& r) {
      events.push_back("earned " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
    });
    ad->onAdClosed.subscribe([this] { events.push_back("closed"); });
    ad->onAdFailedToShow.subscribe([this](const std::string& m) { events.push_back("failed to show: " + m); });
    return ad;
  }
  std::shared_ptr<ads::RewardedAd> loadedRewarded() {
    auto ad = rewardedAdvert();
    ad->loadAd({});
    run(AdSdkStandIn::kLoadSeconds + 0.1);
    // Drops "loaded", so a test sees only what follows from showing.
    events.clear();
    return ad;
  }

  // The whole line must match, not just a part of it.
  bool logged(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

  std::unique_ptr<AdSdkStandIn> sdk;
  std::vector<std::string> lines;
  std::vector<std::string> events;
  log::Sink previousSink;
  bool wasTracing = false;
};

// ---- set-up ------------------------------------------------------------------------------------

TEST_F(AdStandInTest, InitialisationCompletesOnALaterFrameOnce) {
  // Zero right after the call shows that the callback is not run from inside initialize(). Three
  // frames, not one, show that it does not come again.
  int completions = 0;
  sdk->initialize([&completions] { ++completions; });
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(sdk->initialized());
  frame();
  frame();
  frame();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(sdk->initialized());
}

TEST_F(AdStandInTest, TheRequestConfigurationKeepsTheChildDirectedTag) {
  // Going back to true shows that the latest call wins in both directions.
  for (bool tag : {true, false, true}) {
    sdk->setRequestConfiguration({.tagForChildDirectedTreatment = tag});
    EXPECT_EQ(sdk->childDirected(), tag);
  }
}

// ---- loads -------------------------------------------------------------------------------------

TEST_F(AdStandInTest, ALoadFinishesAfterTheLoadTimeOnTheUnscaledClockEvenWithTheGameClockStopped) {
  for (float rate : {1.0f, 0.0f}) {
    SCOPED_TRACE(rate);
    Runtime::get().clock().setRate(rate);
    auto interstitial = sdk->createInterstitial(kUnit);
    auto rewarded = rewardedAdvert();
    interstitial->loadAd({});
    rewarded->loadAd({});
    run(AdSdkStandIn::kLoadSeconds - 0.1);
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_FALSE(rewarded->isLoaded());
    EXPECT_TRUE(events.empty());
    run(0.2);
    EXPECT_TRUE(interstitial->isLoaded());
    EXPECT_TRUE(rewarded->isLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    events.clear();
  }
}

TEST_F(AdStandInTest, ASecondLoadWhileOneRunsDoesNotPutItOff) {
  auto interstitial = sdk->createInterstitial(kUnit);
  interstitial->loadAd({});
  run(0.6);
  interstitial->loadAd({});
  // By now 1.1 s have passed since the first load but only 0.5 s since the second. Had the second
  // call started the wait afresh, the advert would not be ready yet.
  run(0.5);
  EXPECT_TRUE(interstitial->isLoaded());
}

TEST_F(AdStandInTest, FailingLoadsReportNoFillAndNeverLoad) {
  sdk->failLoads = true;
  auto rewarded = rewardedAdvert();
  auto interstitial = sdk->createInterstitial(kUnit);
  rewarded->loadAd({});
  interstitial->loadAd({});
  // Long enough to show that the failure is reported once and that no late success follows. The
  // interstitial has no listener here, so the single entry is the rewarded advert's.
  run(3);
  EXPECT_FALSE(rewarded->isLoaded());
  EXPECT_FALSE(interstitial->isLoaded());
  EXPECT_EQ(events, std::vector<std::string>{"failed to load: No fill"});
}

// ---- interstitial ------------------------------------------------------------------------------

TEST_F(AdStandInTest, AnInterstitialThatIsNotLoadedShowsNothing) {
  auto ad = sdk->createInterstitial(kUnit);
  ad->onAdOpening.subscribe([this] { events.push_back("opening"); });
  // Unlike a rewarded advert, an interstitial that is not loaded raises no event about it.
  ad->show();
  run(0.5);
  EXPECT_FALSE(sdk->advertOpen());
  EXPECT_EQ(scene::find("AdvertOverlay"), nullptr);
  EXPECT_TRUE(events.empty());
}

TEST_F(AdStandInTest, AnInterstitialCoversTheGameAndOpensOnTheNextFrame) {
  auto ad = loadedInterstitial();
  ad->show();
  EXPECT_TRUE(sdk->advertOpen());
  EXPECT_FALSE(sdk->rewardedAdvertOpen());
  // Showing uses the load up at once. The overlay is also there within the call, whereas the
  // "opening" event waits for the next frame.
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_TRUE(events.empty());
  ScreenObject* overlay = scene::find("AdvertOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->keptAcrossScreens());
  ASSERT_NE(scene::find("adTitle"), nullptr);
  EXPECT_EQ(scene::find("adTitle")->text()->text, "Advert");
  EXPECT_NE(scene::find("adClose"), nullptr);
  EXPECT_EQ(scene::find("adClaimReward"), nullptr);
  frame();
  EXPECT_EQ(events, std::vector<std::string>{"opening"});
}

// On a phone taller than 9:16 the card shrinks so that it and its close button stay on the screen.
TEST_F(AdStandInTest, TheAdvertCardKeepsInsideATallScreen) {
  NullRenderDevice tall(1080, 2340);
  Runtime::get().devices().setRender(&tall);
  Runtime::get().screenResized();
  const float halfWidth = Display::orthographicSize() * 1080.0f / 2340.0f;
  const Extent view{-halfWidth, -Display::orthographicSize(), halfWidth, Display::orthographicSize()};
  auto ad = loadedInterstitial();
  ad->show();
  for (const char* part : {"adCard", "adClose"}) {
    ScreenObject* o = scene::find(part);
    ASSERT_NE(o, nullptr) << part;
    EXPECT_TRUE(view.contains(worldExtent(*o))) << part;
  }
  Runtime::get().devices().setRender(nullptr);
}

// A card opened on one screen keeps inside the next when the screen changes shape under it.
TEST_F(AdStandInTest, TheAdvertCardRefitsWhenTheScreenChangesShape) {
  NullRenderDevice first(540, 960), tall(720, 1600);
  Runtime::get().devices().setRender(&first);
  Runtime::get().screenResized();
  auto ad = loadedInterstitial();
  ad->show();
  frame();
  Runtime::get().devices().setRender(&tall);
  Runtime::get().screenResized();
  const float halfWidth = Display::orthographicSize() * 720.0f / 1600.0f;
  const Extent view{-halfWidth, -Display::orthographicSize(), halfWidth, Display::orthographicSize()};
  for (const char* part : {"adCard", "adClose", "adBackdrop"}) {
    ScreenObject* o = scene::find(part);
    ASSERT_NE(o, nullptr) << part;
    if (std::string(part) == "adBackdrop")
      EXPECT_TRUE(worldExtent(*o).contains(view)) << "the dim covers the whole view";
    else
      EXPECT_TRUE(view.contains(worldExtent(*o))) << part;
  }
  Runtime::get().devices().setRender(nullptr);
}

struct SpokenCase {
  const char* region;
  bool turkishChosen;
  const char* title;
  const char* note;
  const char* banner;
};

// The stand-in speaks the player's language: the game's choice where it has told one, else the
// region's; the banner follows a change of language while it shows.
TEST_F(AdStandInTest, TheAdvertCardAndTheBannerSpeakThePlayersLanguage) {
  const SpokenCase cases[] = {
      {"TR", true, "Reklam", "Oyuna dönmek için kapat", "Reklam"},
      {"US", false, "Advert", "Close it to go on playing", "Advert"},
      {"US", true, "Reklam", "Oyuna dönmek için kapat", "Reklam"},
      {"TR", false, "Advert", "Close it to go on playing", "Advert"},
  };
  for (const SpokenCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.region << (c.turkishChosen ? " Turkish" : " English"));
    Runtime::get().regionCode = c.region;
    bool turkish = c.turkishChosen;
    Display::setTurkishTexts([&turkish] { return turkish; });
    auto banner = sdk->createBanner(kUnit, ads::AdSize::Smart, ads::AdPosition::Bottom);
    banner->loadAd({});
    run(AdSdkStandIn::kLoadSeconds + 0.1);
    banner->show();
    frame();
    auto ad = loadedInterstitial();
    ad->show();
    frame();
    EXPECT_EQ(scene::find("adTitle")->text()->text, c.title);
    EXPECT_EQ(scene::find("adNote")->text()->text, c.note);
    EXPECT_EQ(scene::find("adBannerText")->text()->text, c.banner);
    turkish = !turkish;
    frame();
    EXPECT_NE(scene::find("adBannerText")->text()->text, c.banner) << "the banner follows the new language";
    std::string error;
    ASSERT_TRUE(sdk->closeAdvert(error)) << error;
    banner->destroy();
    run(0.1);
  }
  Display::setTurkishTexts(nullptr);
}

TEST_F(AdStandInTest, TheCloseButtonClosesTheInterstitialAndTheGameHearsItOnTheNextFrame) {
  auto ad = loadedInterstitial();
  ad->show();
  frame();
  tap("adClose");
  EXPECT_FALSE(sdk->advertOpen());
  EXPECT_EQ(scene::find("AdvertOverlay"), nullptr);
  // The release closed the advert during the tap's second frame, so its event is due a frame
  // later.
  EXPECT_EQ(events, std::vector<std::string>{"opening"});
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(AdStandInTest, TheBackKeyClosesTheOpenAdvert) {
  auto ad = loadedInterstitial();
  ad->show();
  frame();
  Runtime::get().input().queueKey(Key::Back, true);
  frame();
  Runtime::get().input().queueKey(Key::Back, false);
  frame();
  EXPECT_FALSE(sdk->advertOpen());
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(AdStandInTest, TheOverlaySwallowsTapsMeantForTheGame) {
  ScreenObject& canvas = ScreenObject::create("gameCanvas");
  // 562.5 by 1000 units at a scale of 0.01 make 5.625 by 10 world units. The button takes up 5 by
  // 9 of them, so its centre lies beneath the advert.
  canvas.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {562.5f, 1000}, false});
  canvas.setLocalScale({0.01f, 0.01f, 1});
  ScreenObject& button = ScreenObject::create("gameButton", &canvas);
  button.addRect().size = {500, 900};
  int presses = 0;
  button.addButton([&presses] { ++presses; });
  tap("gameButton");
  // Proves that the button answers when nothing covers it; without this the unchanged count below
  // would mean little.
  ASSERT_EQ(presses, 1);

  auto ad = loadedInterstitial();
  ad->show();
  frame();
  tap("gameButton");
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(sdk->advertOpen());
}

TEST_F(AdStandInTest, TheOverlayStaysAcrossAScreenChange) {
  Screens::add({"Elsewhere", 7, [] { ScreenObject::create("elsewhereMarker"); }});
  auto ad = loadedInterstitial();
  ad->show();
  Screens::load("Elsewhere");
  frame();
  frame();
  // The marker proves that the screen really changed, so the overlay outlived a change and not
  // merely two idle frames.
  ASSERT_NE(scene::find("elsewhereMarker"), nullptr);
  EXPECT_TRUE(sdk->advertOpen());
  EXPECT_NE(scene::find("adClose"), nullptr);
}

// What a loaded advert shows is made ahead of its opening, over the frames before it (a window
// makes them as their pictures are drawn aside): the dim, the card, the creative, the close
// button and the interstitial's note box or the rewarded advert's claim button.
TEST_F(AdStandInTest, TheLoadedAdvertsPicturesAreQueuedToBeMadeAhead) {
  const TexturesAhead& ahead = Runtime::get().texturesAhead();
  auto unloaded = sdk->createInterstitial(kUnit);
  run(1);
  EXPECT_EQ(ahead.queued(), 0u);
  auto interstitial = loadedInterstitial();
  EXPECT_EQ(ahead.queued(), 5u);
  auto rewarded = loadedRewarded();
  EXPECT_EQ(ahead.queued(), 6u);
}

TEST_F(AdStandInTest, AnInterstitialShowsOnceAndCanBeLoadedAgain) {
  auto ad = loadedInterstitial();
  ad->show();
  std::string error;
  ASSERT_TRUE(sdk->closeAdvert(error)) << error;
  frame();
  // The first show used the load up, so this one must do nothing until loadAd() has run again.
  ad->show();
  EXPECT_FALSE(sdk->advertOpen());
  ad->loadAd({});
  run(AdSdkStandIn::kLoadSeconds + 0.1);
  ad->show();
  EXPECT_TRUE(sdk->advertOpen());
}

// ---- rewarded ----------------------------------------------------------------------------------

TEST_F(AdStandInTest, ClaimingTheRewardReportsTheRewardThenTheClose) {
  // Values unlike the default reward, so the test sees that the setting reaches the event.
  sdk->reward = {"coins", 25};
  auto ad = loadedRewarded();
  ad->show();
  EXPECT_TRUE(sdk->rewardedAdvertOpen());
  ASSERT_NE(scene::find("adClaimReward"), nullptr);
  // No frame is stepped between show() and the tap, so the buttons must answer at once.
  tap("adClaimReward");
  EXPECT_FALSE(sdk->advertOpen());
  frame();
  // The reward comes first, so a game that acts on the close already knows whether it was earned.
  EXPECT_EQ(events, (std::vector<std::string>{"earned coins 25", "closed"}));
}

TEST_F(AdStandInTest, ClosingARewardedAdvertReportsOnlyTheClose) {
  auto ad = loadedRewarded();
  ad->show();
  tap("adClose");
  frame();
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(AdStandInTest, ARewardedAdvertThatCannotShowSaysWhy) {
  struct Case {
    std::string name;
    bool load, failShows, anotherOpen;
    std::string event;
  };
  const std::vector<Case> cases = {
      {"not loaded", false, false, false, "failed to show: The advert is not loaded"},
      {"failing shows", true, true, false, "failed to show: The advert could not be shown"},
      {"another open", true, false, true, "failed to show: Another advert is showing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sdk = std::make_unique<AdSdkStandIn>();
    sdk->failShows = c.failShows;
    std::shared_ptr<ads::InterstitialAd> other;
    if (c.anotherOpen) {
      other = loadedInterstitial();
      other->show();
    }
    // In the last case this loads while the interstitial is open: an open advert blocks showing
    // another, not loading it.
    auto ad = c.load ? loadedRewarded() : rewardedAdvert();
    events.clear();
    ad->show();
    frame();
    // The second frame would bring out an event that was raised twice.
    frame();
    EXPECT_EQ(events, std::vector<std::string>{c.event});
    EXPECT_FALSE(sdk->rewardedAdvertOpen());
  }
}

TEST_F(AdStandInTest, EventsOfADroppedAdvertAreNeverRaised) {
  auto ad = loadedRewarded();
  ad->show();
  std::weak_ptr<ads::RewardedAd> weak = ad;
  ad.reset();
  EXPECT_TRUE(weak.expired());
  std::string error;
  EXPECT_TRUE(sdk->claimReward(error)) << error;
  run(0.2);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(sdk->advertOpen());
}

// ---- the driver's answers ----------------------------------------------------------------------

TEST_F(AdStandInTest, TheDriversAnswersNeedTheRightAdvertOpen) {
  std::string error;
  EXPECT_FALSE(sdk->closeAdvert(error));
  EXPECT_EQ(error, "no advert is open");
  // Cleared before the next refusal, as the same text left over from the last one would pass the
  // check.
  error.clear();
  EXPECT_FALSE(sdk->claimReward(error));
  EXPECT_EQ(error, "no advert is open");

  auto interstitial = loadedInterstitial();
  interstitial->show();
  error.clear();
  EXPECT_FALSE(sdk->claimReward(error));
  EXPECT_EQ(error, "the open advert is not a rewarded one");
  // A refused claim leaves the advert open, so it can still be closed the proper way.
  EXPECT_TRUE(sdk->advertOpen());
  EXPECT_TRUE(sdk->closeAdvert(error));
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

// ---- banner ------------------------------------------------------------------------------------

TEST_F(AdStandInTest, ABannerAppearsOnceLoadedAndFollowsShowAndHide) {
  auto banner = sdk->createBanner(kUnit, ads::AdSize::Smart, ads::AdPosition::Bottom);
  // The wish to show is remembered: the banner appears by itself when the load finishes.
  banner->show();
  banner->loadAd({});
  run(AdSdkStandIn::kLoadSeconds - 0.1);
  EXPECT_FALSE(sdk->bannerOnScreen());
  run(0.2);
  EXPECT_TRUE(sdk->bannerOnScreen());
  banner->hide();
  EXPECT_FALSE(sdk->bannerOnScreen());
  banner->show();
  EXPECT_TRUE(sdk->bannerOnScreen());
  banner->destroy();
  EXPECT_FALSE(sdk->bannerOnScreen());
  // After destroy() neither show() nor a new load brings the banner back.
  banner->show();
  banner->loadAd({});
  run(2);
  EXPECT_FALSE(sdk->bannerOnScreen());
}

TEST_F(AdStandInTest, AHiddenBannerStaysAwayWhenItsLoadFinishes) {
  auto banner = sdk->createBanner(kUnit, ads::AdSize::Smart, ads::AdPosition::Bottom);
  banner->loadAd({});
  // Hiding during the load is remembered as well. The show() further down then works at once,
  // without another load or frame.
  banner->hide();
  run(2);
  EXPECT_FALSE(sdk->bannerOnScreen());
  banner->show();
  EXPECT_TRUE(sdk->bannerOnScreen());
}

TEST_F(AdStandInTest, TheBannerStripLiesOnTheBottomEdgeInItsSize) {
  struct Case {
    ads::AdSize size;
    ads::AdPosition position;
    bool fullWidth;
    bool rightEdge;
  };
  const std::vector<Case> cases = {
      {ads::AdSize::Smart, ads::AdPosition::Bottom, true, true},
      {ads::AdSize::Standard, ads::AdPosition::BottomRight, false, true},
      {ads::AdSize::Standard, ads::AdPosition::Bottom, false, false},
  };
  const float viewHeight = 2 * Display::orthographicSize();
  const float viewWidth =
      viewHeight * static_cast<float>(Display::pixelWidth()) / static_cast<float>(Display::pixelHeight());
  const float unit = viewHeight / 1000;  // the world size of one layout unit
  for (const auto& c : cases) {
    auto banner = sdk->createBanner(kUnit, c.size, c.position);
    banner->loadAd({});
    run(AdSdkStandIn::kLoadSeconds + 0.1);
    ScreenObject* strip = scene::find("adBannerStrip");
    ASSERT_NE(strip, nullptr);
    Vec2 size = strip->rectSize();
    EXPECT_FLOAT_EQ(size.y, 50);
    // A smart banner is as wide as the view, a standard one 320 layout units.
    EXPECT_NEAR(size.x * unit, c.fullWidth ? viewWidth : 320 * unit, 1e-3);
    Vec2 centre = Runtime::get().visualCentre(*strip);
    // The world's origin is the view's centre, so the bottom edge is at minus half the height. A
    // strip 50 units high has its centre 25 units above that.
    EXPECT_NEAR(centre.y, -viewHeight / 2 + 25 * unit, 1e-3);
    float right = centre.x + size.x * unit / 2;
    if (c.rightEdge)
      EXPECT_NEAR(right, viewWidth / 2, 1e-3);
    else
      EXPECT_LT(right, viewWidth / 2 - 0.1f);
    // The strip must be gone before the next case, which looks it up by the same name.
    banner->destroy();
    frame();
  }
}

TEST_F(AdStandInTest, TheBannerStripKeepsToTheViewWhenTheScreenChangesShape) {
  struct Case {
    ads::AdSize size;
    ads::AdPosition position;
    bool fullWidth;
  };
  const Case cases[] = {
      {ads::AdSize::Smart, ads::AdPosition::Bottom, true},
      {ads::AdSize::Standard, ads::AdPosition::BottomRight, false},
  };
  const float unit = 2 * Display::orthographicSize() / 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fullWidth ? "smart" : "standard");
    Runtime::get().devices().setRender(nullptr);
    auto banner = sdk->createBanner(kUnit, c.size, c.position);
    banner->loadAd({});
    run(AdSdkStandIn::kLoadSeconds + 0.1);
    NullRenderDevice tall(1080, 2340);
    Runtime::get().devices().setRender(&tall);
    Runtime::get().screenResized();
    const float viewWidth = 2 * Display::orthographicSize() * 1080.0f / 2340.0f;
    ScreenObject* strip = scene::find("adBannerStrip");
    ASSERT_NE(strip, nullptr);
    const Vec2 size = strip->rectSize();
    EXPECT_NEAR(size.x * unit, c.fullWidth ? viewWidth : 320 * unit, 1e-3);
    EXPECT_NEAR(Runtime::get().visualCentre(*strip).x + size.x * unit / 2, viewWidth / 2, 1e-3);
    for (const auto& part : strip->children()) {
      if (c.fullWidth && !part->text()) {
        EXPECT_NEAR(part->rectSize().x, size.x, 1e-3) << part->name();
      }
    }
    banner->destroy();
    frame();
    Runtime::get().devices().setRender(nullptr);
  }
}

// ---- logs --------------------------------------------------------------------------------------

TEST_F(AdStandInTest, EveryCallIsTracedAndNoLineCarriesTheUnitId) {
  sdk->initialize([] {});
  sdk->setRequestConfiguration({.tagForChildDirectedTreatment = true});
  auto banner = sdk->createBanner(kUnit, ads::AdSize::Smart, ads::AdPosition::Bottom);
  banner->loadAd({});
  banner->show();
  banner->hide();
  auto ad = loadedInterstitial();
  ad->show();
  std::string error;
  sdk->closeAdvert(error);
  auto rewarded = loadedRewarded();
  rewarded->show();
  sdk->claimReward(error);
  // Events are raised a frame after their cause, so the last ones need time to be logged.
  run(0.2);
  banner->destroy();

  for (const char* expected :
       {"ads initialize", "ads request configuration: child-directed yes", "ads banner create smart bottom",
        "ads banner load", "ads banner show", "ads banner hide", "ads banner destroy", "ads load interstitial",
        "ads interstitial loaded", "ads show interstitial", "ads interstitial opening", "ads interstitial closed",
        "ads load rewarded", "ads rewarded loaded", "ads show rewarded", "ads rewarded earned coins 10",
        "ads rewarded closed"})
    EXPECT_TRUE(logged(expected)) << expected;
  for (const auto& line : lines) {
    EXPECT_EQ(line.find(kUnit), std::string::npos) << line;
    // The prefix is searched for as well, to catch a line that holds only a part of the id.
    EXPECT_EQ(line.find("ca-app-pub"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace rps::testing
