#pragma once
// The advertising SDK of a run that installed none (tests, tools): nothing ever loads, so the
// banner never appears, interstitials are skipped and a rewarded advert is never ready. It
// leaves no objects in the scene and raises no events.
#include "platform/Ads.h"

namespace rps {

class NoAdvertsSdk : public ads::Sdk {
 public:
  void initialize(std::function<void()> onComplete) override;
  void setRequestConfiguration(const ads::RequestConfiguration& configuration) override;
  std::shared_ptr<ads::BannerView> createBanner(const std::string& unitId, ads::AdSize size,
                                                ads::AdPosition position) override;
  std::shared_ptr<ads::InterstitialAd> createInterstitial(const std::string& unitId) override;
  std::shared_ptr<ads::RewardedAd> createRewarded(const std::string& unitId) override;
};

}  // namespace rps
