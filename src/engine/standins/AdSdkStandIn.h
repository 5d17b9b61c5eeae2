#pragma once
// The desktop and headless stand-in for the mobile advertising SDK. It behaves like the real
// one as far as the game can tell: initialisation completes on the next frame, loads finish
// kLoadSeconds later on the unscaled clock, a banner is a strip at the bottom edge, and an
// interstitial or rewarded advert covers the game with an in-game overlay on the topmost layer
// until the player closes it (its close button, or the back key). Events reach the game from a
// later frame than the call or the tap that caused them. Every call writes a trace line
// ("ads ..."); unit ids never appear in them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/standins/AdOverlay.h"
#include "engine/standins/StandInAdverts.h"
#include "engine/standins/StandInEvents.h"
#include "platform/Ads.h"
#include "platform/Scene.h"

namespace rps {

class AdSdkStandIn : public ads::Sdk {
 public:
  static constexpr double kLoadSeconds = 1.0;

  AdSdkStandIn();
  ~AdSdkStandIn() override;
  AdSdkStandIn(const AdSdkStandIn&) = delete;
  AdSdkStandIn& operator=(const AdSdkStandIn&) = delete;

  void initialize(std::function<void()> onComplete) override;
  void setRequestConfiguration(const ads::RequestConfiguration& configuration) override;
  std::shared_ptr<ads::BannerView> createBanner(const std::string& unitId, ads::AdSize size,
                                                ads::AdPosition position) override;
  std::shared_ptr<ads::InterstitialAd> createInterstitial(const std::string& unitId) override;
  std::shared_ptr<ads::RewardedAd> createRewarded(const std::string& unitId) override;

  // When set, every load that finishes fails with "No fill".
  bool failLoads = false;
  // When set, a loaded rewarded advert fails to show.
  bool failShows = false;
  // What a watched rewarded advert reports.
  ads::Reward reward{"coins", 10};

  bool initialized() const { return initialized_; }
  bool childDirected() const { return childDirected_; }
  bool advertOpen() const { return overlay_.isOpen(); }
  bool rewardedAdvertOpen() const { return advertOpen() && openIsRewarded_; }
  // A banner strip is on the screen.
  bool bannerOnScreen() const;

  // Answer the open advert as the player would; false with `error` when that cannot be done.
  bool closeAdvert(std::string& error);
  bool claimReward(std::string& error);

  // Runs what has come due: events posted before the current frame, finished loads. The
  // stand-in's own kept object calls it once per frame, and passes it the back key.
  void deliverDue();
  void onBackKey();
  // Runs `call` from the delivery of a later frame; the adverts raise their events through it.
  void post(std::function<void()> call);

 private:
  friend class StandInBanner;
  friend class StandInInterstitial;
  friend class StandInRewarded;

  void ensurePump();
  // Opens the overlay; false when another advert is open.
  bool present(bool rewarded, std::function<void()> onClose, std::function<void()> onClaim);
  void finishAdvert(bool claimed);
  static double now();

  bool initialized_ = false;
  bool childDirected_ = false;
  StandInEvents events_;
  std::vector<std::weak_ptr<StandInBanner>> banners_;
  std::vector<std::weak_ptr<StandInInterstitial>> interstitials_;
  std::vector<std::weak_ptr<StandInRewarded>> rewardeds_;
  AdOverlay overlay_;
  bool openIsRewarded_ = false;
  std::function<void()> onClose_;
  std::function<void()> onClaim_;
  std::shared_ptr<AdSdkStandIn*> alive_;
  ObjectRef pumpObject_;
};

}  // namespace rps
