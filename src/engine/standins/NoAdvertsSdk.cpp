/*
 * Answers advertising calls with a trace line or an inert advert object, so callers need no
 * special case for a run without adverts. The create methods hand out objects whose loads and
 * shows go no further than the log.
 */
#include "engine/standins/NoAdvertsSdk.h"

#include "platform/Log.h"

namespace rps {
namespace {

class NoBanner : public ads::BannerView {
 public:
  void loadAd(const ads::AdRequest&) override { log::trace("ads banner load: no advertising SDK"); }
  void show() override { log::trace("ads banner show: no advertising SDK"); }
  void hide() override { log::trace("ads banner hide: no advertising SDK"); }
  void destroy() override { log::trace("ads banner destroy: no advertising SDK"); }
};

class NoInterstitial : public ads::InterstitialAd {
 public:
  void loadAd(const ads::AdRequest&) override { log::trace("ads load interstitial: no advertising SDK"); }
  // Stays false even after loadAd, so code that waits for a load never gets as far as show.
  bool isLoaded() const override { return false; }
  void show() override { log::trace("ads show interstitial: no advertising SDK"); }
};

class NoRewarded : public ads::RewardedAd {
 public:
  void loadAd(const ads::AdRequest&) override { log::trace("ads load rewarded: no advertising SDK"); }
  bool isLoaded() const override { return false; }
  void show() override { log::trace("ads show rewarded: no advertising SDK"); }
};

}  // namespace

// The completion is never called: there is no SDK to come up.
void NoAdvertsSdk::initialize(std::function<void()>) { log::trace("ads initialize: no advertising SDK"); }

// The child-directed setting is dropped, as no request is ever sent that could carry it.
void NoAdvertsSdk::setRequestConfiguration(const ads::RequestConfiguration&) {
  log::trace("ads request configuration: no advertising SDK");
}

// Never null, so the caller can use the banner without a check; unit id, size and position are
// ignored.
std::shared_ptr<ads::BannerView> NoAdvertsSdk::createBanner(const std::string&, ads::AdSize, ads::AdPosition) {
  return std::make_shared<NoBanner>();
}

std::shared_ptr<ads::InterstitialAd> NoAdvertsSdk::createInterstitial(const std::string&) {
  return std::make_shared<NoInterstitial>();
}

std::shared_ptr<ads::RewardedAd> NoAdvertsSdk::createRewarded(const std::string&) {
  return std::make_shared<NoRewarded>();
}

}  // namespace rps
