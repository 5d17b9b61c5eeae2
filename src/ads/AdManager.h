#pragma once
// Runs the game's adverts: one banner, interstitial adverts at fixed moments of play and
// rewarded adverts that pay coins. One ad manager lives for the whole run of the app; callers
// reach it through `live()`. While an interstitial covers the screen the game clock stands
// still, Settings::adShowing is true and the long-running sounds are paused.
#include <functional>
#include <memory>
#include <string>

#include "platform/Ads.h"
#include "platform/Scene.h"

namespace rps {

class AdManager : public Component, public Published<AdManager> {
 public:
  std::string bannerAdID;
  std::string intersitialsID;
  std::string rewardedAdID;
  std::shared_ptr<ads::BannerView> bannerView;
  std::shared_ptr<ads::InterstitialAd> interstitial;
  std::shared_ptr<ads::RewardedAd> rewardedAd;
  // Shows a warning to the player (the menu's pop-up); set with the screen.
  std::function<void(const std::string&)> warnPlayer;

  // live(): the one live ad manager; empty until the first one starts.

  // "show" or "hide" the current banner; any other word, or no banner yet: nothing.
  void SetBannerAdPosition(const std::string& durum);
  // A new banner in place of the current one: standard size at the bottom-right corner for
  // page "game", full width at the bottom edge for any other page.
  void setBannerPosition(const std::string& page);
  void RequestBanner(ads::AdSize size, ads::AdPosition pos);
  void LoadIntersitials();
  // Shows the loaded interstitial, or starts a load when none is ready. Never waits.
  void ShowIntersitials();
  // Shows the loaded rewarded advert, or warns the player and starts a new load.
  void ShowRewardedAd();
  void LoadRewardedAd();

  // SDK events.
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleUserEarnedReward(const ads::Reward& reward);
  void HandleRewardedAdClosed();
  void HandleRewardedAdFailedToShow(const std::string& message);

  // The start steps run when the screen is created, before any header asks for the banner.
  void created() override;

 private:
  void becomeTheOne();
  void unsubscribeRewarded();

  struct RewardedTokens {
    ads::Event<>::Token loaded = 0;
    ads::Event<std::string>::Token failedToLoad = 0;
    ads::Event<ads::Reward>::Token earned = 0;
    ads::Event<>::Token closed = 0;
    ads::Event<std::string>::Token failedToShow = 0;
  };
  RewardedTokens rewardedTokens;
};

}  // namespace rps
