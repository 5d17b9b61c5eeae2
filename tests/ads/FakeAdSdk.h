/*
 * Stands in for the advertising SDK with plain counters and lists. A create call appends a fake to
 * the matching list and hands the caller a shared pointer to the same object, so the code under
 * test and the test look at one advert. The list keeps a replaced advert alive, so it can still be
 * examined, while banner(), interstitial() and rewarded() give the newest one.
 */
#pragma once
// An advertising SDK for tests: it records every call and never raises an event by itself;
// the test sets the loaded flags and raises the events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace rps::testing {

struct FakeBanner : ads::BannerView {
  std::string unitId;
  ads::AdSize size;
  ads::AdPosition position;
  // Running totals that are never set back; a test compares them with an earlier reading or with
  // the total since creation.
  int loads = 0, shows = 0, hides = 0, destroys = 0;

  FakeBanner(std::string unit, ads::AdSize s, ads::AdPosition p) : unitId(std::move(unit)), size(s), position(p) {}
  void loadAd(const ads::AdRequest&) override { ++loads; }
  void show() override { ++shows; }
  void hide() override { ++hides; }
  // Only counted: the object stays usable, so a test can check that a replaced banner was
  // destroyed once.
  void destroy() override { ++destroys; }
};

struct FakeInterstitial : ads::InterstitialAd {
  std::string unitId;
  // Neither loadAd() nor show() changes this flag, so an advert stays ready, or not, until the
  // test says otherwise.
  bool loaded = false;
  int loads = 0, shows = 0;

  explicit FakeInterstitial(std::string unit) : unitId(std::move(unit)) {}
  void loadAd(const ads::AdRequest&) override { ++loads; }
  bool isLoaded() const override { return loaded; }
  void show() override { ++shows; }
};

struct FakeRewarded : ads::RewardedAd {
  std::string unitId;
  bool loaded = false;
  int loads = 0, shows = 0;

  explicit FakeRewarded(std::string unit) : unitId(std::move(unit)) {}
  void loadAd(const ads::AdRequest&) override { ++loads; }
  bool isLoaded() const override { return loaded; }
  void show() override { ++shows; }

  // Adds up the subscribers of all five events: 0 means fully unsubscribed.
  int handlerCount() const {
    return static_cast<int>(onAdLoaded.size() + onAdFailedToLoad.size() + onUserEarnedReward.size() +
                            onAdClosed.size() + onAdFailedToShow.size());
  }
};

class FakeAdSdk : public ads::Sdk {
 public:
  int initializations = 0;
  std::vector<ads::RequestConfiguration> configurations;
  std::vector<std::shared_ptr<FakeBanner>> banners;
  std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
  std::vector<std::shared_ptr<FakeRewarded>> rewardeds;

  // The completion callback is dropped, so code that waits for it would never go on.
  void initialize(std::function<void()>) override { ++initializations; }
  void setRequestConfiguration(const ads::RequestConfiguration& c) override { configurations.push_back(c); }
  std::shared_ptr<ads::BannerView> createBanner(const std::string& unit, ads::AdSize size,
                                                ads::AdPosition position) override {
    // emplace_back returns the new element, which is converted to a pointer to the interface and
    // shares ownership with the list.
    return banners.emplace_back(std::make_shared<FakeBanner>(unit, size, position));
  }
  std::shared_ptr<ads::InterstitialAd> createInterstitial(const std::string& unit) override {
    return interstitials.emplace_back(std::make_shared<FakeInterstitial>(unit));
  }
  std::shared_ptr<ads::RewardedAd> createRewarded(const std::string& unit) override {
    return rewardeds.emplace_back(std::make_shared<FakeRewarded>(unit));
  }

  // Needs at least one banner created, as back() on an empty vector is undefined; the same holds
  // for the two below.
  FakeBanner& banner() { return *banners.back(); }
  FakeInterstitial& interstitial() { return *interstitials.back(); }
  FakeRewarded& rewarded() { return *rewardeds.back(); }
};

}  // namespace rps::testing
