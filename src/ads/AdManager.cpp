#include "ads/AdManager.h"

#include "BuildSettings.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "presentation/AudioManager.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"

namespace rps {
namespace {

// An SDK event may arrive after the manager has gone (its object removed at the end of a
// frame); it is then dropped.
template <class Call>
auto whileAlive(const ComponentRef<AdManager>& manager, Call call) {
  return [manager, call](auto&&... args) {
    if (auto live = manager.lock()) call(*live, args...);
  };
}

}  // namespace

void AdManager::created() {
  if (!live())
    becomeTheOne();
  else
    object().destroy();
  // Every return to a screen that holds an ad manager shows the banner again.
  if (AdManager* one = live()) one->SetBannerAdPosition(BannerCommand::Show);
}

void AdManager::becomeTheOne() {
  publishReplacing();
  ads::sdk().initialize([] {});
  // The ids must be set before the first create calls below, which read them.
  bannerAdID = build::kBannerAdUnit;
  intersitialsID = build::kInterstitialAdUnit;
  rewardedAdID = build::kRewardedAdUnit;
  // Set before the banner, the first advert requested here.
  ads::sdk().setRequestConfiguration({.tagForChildDirectedTreatment = true});
  // Any text but "game" gives the smart banner at the bottom.
  setBannerPosition("degil");

  interstitial = ads::sdk().createInterstitial(intersitialsID);
  auto self = ref<AdManager>();
  // Subscribed once, before the first load, as this object is kept for every later interstitial.
  interstitial->onAdClosed.subscribe(whileAlive(self, [](AdManager& m) { m.HandleOnAdClosed(); }));
  interstitial->onAdOpening.subscribe(whileAlive(self, [](AdManager& m) { m.HandleOnAdOpened(); }));

  LoadIntersitials();
  LoadRewardedAd();
  object().keepAcrossScreens();
}

// ---- banner ------------------------------------------------------------------------------------

void AdManager::SetBannerAdPosition(BannerCommand durum) {
  if (!bannerView) return;
  if (durum == BannerCommand::Show)
    bannerView->show();
  else
    bannerView->hide();
}

void AdManager::SetBannerAdPosition(const std::string& durum) {
  if (durum == "show")
    SetBannerAdPosition(BannerCommand::Show);
  else if (durum == "hide")
    SetBannerAdPosition(BannerCommand::Hide);
}

void AdManager::setBannerPosition(const std::string& page) {
  // Size and position are fixed when a banner is created, so a move means destroying the old one
  // and requesting another, even if the page is the same.
  if (bannerView) {
    bannerView->destroy();
    bannerView.reset();
  }
  if (page == "game")
    RequestBanner(ads::AdSize::Standard, ads::AdPosition::BottomRight);
  else
    RequestBanner(ads::AdSize::Smart, ads::AdPosition::Bottom);
}

void AdManager::RequestBanner(ads::AdSize size, ads::AdPosition pos) {
  bannerView = ads::sdk().createBanner(bannerAdID, size, pos);
  if (bannerView) bannerView->loadAd(ads::AdRequest{});
}

// ---- interstitial ------------------------------------------------------------------------------

void AdManager::LoadIntersitials() {
  if (interstitial) interstitial->loadAd(ads::AdRequest{});
}

void AdManager::ShowIntersitials() {
  // With nothing loaded, this call shows no advert and only requests one for a later call.
  if (interstitial && interstitial->isLoaded())
    interstitial->show();
  else
    LoadIntersitials();
}

void AdManager::HandleOnAdOpened() {
  log::info("ad openned");
  // Only the interstitial's events lead here and to HandleOnAdClosed(), which must follow to set
  // the rate back to 1; until then game time stands still.
  Time::setRate(0);
  Settings::adShowing = true;
  sound::pause("backgroundSound");
  sound::pause("searchingOpponent");
}

void AdManager::HandleOnAdClosed() {
  Time::setRate(1);
  Settings::adShowing = false;
  sound::unPause("backgroundSound");
  sound::unPause("vsSound");
  sound::unPause("searchingOpponent");
  // Requests the next advert at once, so that it can be ready by the next ShowIntersitials().
  LoadIntersitials();
}

// ---- rewarded ----------------------------------------------------------------------------------

void AdManager::LoadRewardedAd() {
  // The old advert's subscriptions go first, while their tokens are still known: the lines below
  // overwrite both the advert and the tokens.
  if (rewardedAd) unsubscribeRewarded();
  rewardedAd = ads::sdk().createRewarded(rewardedAdID);
  if (!rewardedAd) return;
  auto self = ref<AdManager>();
  // All handlers are in place before loadAd(), so an answer given during that call is not missed.
  rewardedTokens.failedToLoad = rewardedAd->onAdFailedToLoad.subscribe(
      whileAlive(self, [](AdManager& m, const std::string& message) { m.HandleRewardedAdFailedToLoad(message); }));
  rewardedTokens.earned = rewardedAd->onUserEarnedReward.subscribe(
      whileAlive(self, [](AdManager& m, const ads::Reward& reward) { m.HandleUserEarnedReward(reward); }));
  rewardedTokens.closed =
      rewardedAd->onAdClosed.subscribe(whileAlive(self, [](AdManager& m) { m.HandleRewardedAdClosed(); }));
  rewardedTokens.failedToShow = rewardedAd->onAdFailedToShow.subscribe(
      whileAlive(self, [](AdManager& m, const std::string& message) { m.HandleRewardedAdFailedToShow(message); }));
  rewardedTokens.loaded =
      rewardedAd->onAdLoaded.subscribe(whileAlive(self, [](AdManager& m) { m.HandleRewardedAdLoaded(); }));
  rewardedAd->loadAd(ads::AdRequest{});
}

void AdManager::unsubscribeRewarded() {
  // Needs a non-null rewardedAd, and the tokens must come from that same advert.
  rewardedAd->onAdFailedToLoad.unsubscribe(rewardedTokens.failedToLoad);
  rewardedAd->onUserEarnedReward.unsubscribe(rewardedTokens.earned);
  rewardedAd->onAdClosed.unsubscribe(rewardedTokens.closed);
  rewardedAd->onAdFailedToShow.unsubscribe(rewardedTokens.failedToShow);
  rewardedAd->onAdLoaded.unsubscribe(rewardedTokens.loaded);
  rewardedTokens = {};
}

void AdManager::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->isLoaded()) {
    rewardedAd->show();
    log::info("ad is showing");
    return;
  }
  // Nothing is ready: the player is told, if a warnPlayer callback is set, and a new advert is
  // requested. It is not shown when it arrives; the player has to ask again.
  if (warnPlayer) warnPlayer(Settings::turkish() ? "Reklam Yok!" : "No Ads!");
  LoadRewardedAd();
  log::error("ad is not loaded yet");
}

// Nothing to do: ShowRewardedAd() asks isLoaded() itself.
void AdManager::HandleRewardedAdLoaded() {}

void AdManager::HandleRewardedAdFailedToLoad(const std::string& message) { (void)message; }

void AdManager::HandleUserEarnedReward(const ads::Reward& reward) {
  // The credit is the game's own reward unit, whatever the SDK says the advert was worth.
  (void)reward;
  log::warning("Ödüllü reklam izlendi!!");
  if (SaveManager* saves = SaveManager::instance) saves->changeCoins(Settings::rewardCoin);
  schedule("LoadRewardedAd", 0.8f, [this] { LoadRewardedAd(); });
}

void AdManager::HandleRewardedAdClosed() {
  // Also reached when the player closes the advert without earning the reward, so a new one is
  // loaded in that case too.
  schedule("LoadRewardedAd", 1.0f, [this] { LoadRewardedAd(); });
}

void AdManager::HandleRewardedAdFailedToShow(const std::string& message) {
  log::info("HandleRewardedAdFailedToShow event received with message: " + message);
}

}  // namespace rps
