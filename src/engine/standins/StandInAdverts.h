#pragma once
// The stand-in SDK's banner, interstitial and rewarded objects. A load finishes
// AdSdkStandIn::kLoadSeconds later on the unscaled clock (or fails when the stand-in is told
// to); a loaded advert shows once, then needs a new load. They stay harmless after their SDK
// has gone: every call is then only dropped.
#include <memory>
#include <optional>
#include <string>

#include "engine/standins/AdBannerStrip.h"
#include "platform/Ads.h"

namespace rps {

class AdSdkStandIn;
using AdSdkLink = std::weak_ptr<AdSdkStandIn*>;

// One advert's load: started, and due at an unscaled time.
class AdLoad {
 public:
  void start(double now, double seconds);
  // True once, in the call that finds the load due.
  bool finishes(double now);
  bool loading() const { return loading_; }

 private:
  bool loading_ = false;
  double due_ = 0;
};

// A full-screen advert's load (interstitial or rewarded), traced under its `kind`: loaded once
// it finishes, until the advert is shown.
class FullScreenLoad {
 public:
  explicit FullScreenLoad(const char* kind) : kind_(kind) {}
  // A load, unless one is loaded already.
  void request(double now);
  bool isLoaded() const;
  // The outcome of a load that finishes now (true: loaded, false: failed), nothing otherwise.
  std::optional<bool> tick(double now, bool failLoads);
  // The loaded advert was shown.
  void used() { loaded_ = false; }
  bool loaded() const { return loaded_; }

 private:
  std::string kind_;
  AdLoad load_;
  bool loaded_ = false;
};

class StandInBanner : public ads::BannerView {
 public:
  StandInBanner(AdSdkLink sdk, ads::AdSize size, ads::AdPosition position);
  void loadAd(const ads::AdRequest& request) override;
  void show() override;
  void hide() override;
  void destroy() override;

  void tick(double now);
  bool onScreen() const { return strip_.shown(); }
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  ads::AdSize size() const { return size_; }
  ads::AdPosition position() const { return position_; }

 private:
  void refresh();

  AdSdkLink sdk_;
  ads::AdSize size_;
  ads::AdPosition position_;
  AdLoad load_;
  bool loaded_ = false;
  bool visible_ = true;  // a banner shows itself once loaded until it is hidden
  bool destroyed_ = false;
  AdBannerStrip strip_;
};

class StandInInterstitial : public ads::InterstitialAd, public std::enable_shared_from_this<StandInInterstitial> {
 public:
  explicit StandInInterstitial(AdSdkLink sdk) : sdk_(std::move(sdk)) {}
  void loadAd(const ads::AdRequest& request) override;
  bool isLoaded() const override;
  void show() override;

  void tick(double now);
  bool showing() const { return showing_; }
  // Loaded and not shown yet (isLoaded, without its log line).
  bool loaded() const { return load_.loaded(); }

 private:
  void closed();

  AdSdkLink sdk_;
  FullScreenLoad load_{"interstitial"};
  bool showing_ = false;
};

class StandInRewarded : public ads::RewardedAd, public std::enable_shared_from_this<StandInRewarded> {
 public:
  explicit StandInRewarded(AdSdkLink sdk) : sdk_(std::move(sdk)) {}
  void loadAd(const ads::AdRequest& request) override;
  bool isLoaded() const override;
  void show() override;

  void tick(double now);
  bool showing() const { return showing_; }
  // Loaded and not shown yet (isLoaded, without its log line).
  bool loaded() const { return load_.loaded(); }

 private:
  void finished(bool earned);
  void failedToShow(const std::string& message);

  AdSdkLink sdk_;
  FullScreenLoad load_{"rewarded"};
  bool showing_ = false;
};

}  // namespace rps
