/*
 * Moves three kinds of advert through loading, showing and closing, driven by the clock value
 * passed to each tick. A load request only records a due time, and a later tick that reaches it
 * changes the state. Full-screen adverts open through the SDK's present call, whose callbacks
 * bring control back here on closing; their show and close events are then queued with the SDK,
 * while a rewarded load's outcome is raised straight from tick. The banner raises no events and
 * redraws its strip from its flags.
 */
#include "engine/standins/StandInAdverts.h"

#include "engine/standins/AdSdkStandIn.h"
#include "platform/Log.h"

namespace rps {
namespace {

constexpr const char* kNoFill = "No fill";

// std::to_string writes six decimals, so 10 becomes "10.000000", loses its zeros to give "10." and
// then its point to give "10"; 2.5 ends as "2.5". The point stops the trimming, so the zero in 10
// stays.
std::string amountText(double amount) {
  std::string text = std::to_string(amount);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// Raises an event of an advert from the stand-in's delivery, if the advert is still there.
template <class Advert, class Raise>
void postEvent(AdSdkStandIn& sdk, const std::shared_ptr<Advert>& advert, Raise raise) {
  // The queued call holds only a weak pointer, so a waiting event does not keep its advert alive.
  sdk.post([weak = std::weak_ptr<Advert>(advert), raise] {
    if (auto live = weak.lock()) raise(*live);
  });
}

}  // namespace

void AdLoad::start(double now, double seconds) {
  if (loading_) return;  // a second load while one runs joins it
  loading_ = true;
  due_ = now + seconds;
}

// Clearing the flag here is what makes a load report only once. A load started at 10 for 2 seconds
// gives false at 11.9, true at 12 and false again afterwards.
bool AdLoad::finishes(double now) {
  if (!loading_ || now < due_) return false;
  loading_ = false;
  return true;
}

void FullScreenLoad::request(double now) {
  log::trace("ads load " + kind_);
  // With an advert already loaded no load starts, so no further outcome will come from tick.
  if (!loaded_) load_.start(now, AdSdkStandIn::kLoadSeconds);
}

bool FullScreenLoad::isLoaded() const {
  log::trace("ads " + kind_ + " is loaded: " + (loaded_ ? "yes" : "no"));
  return loaded_;
}

std::optional<bool> FullScreenLoad::tick(double now, bool failLoads) {
  if (!load_.finishes(now)) return std::nullopt;
  // A failed load leaves loaded_ false and nothing running, so the next request starts afresh.
  if (failLoads) {
    log::trace("ads " + kind_ + " failed to load: " + kNoFill);
    return false;
  }
  log::trace("ads " + kind_ + " loaded");
  loaded_ = true;
  return true;
}

// ---- banner ------------------------------------------------------------------------------------

StandInBanner::StandInBanner(AdSdkLink sdk, ads::AdSize size, ads::AdPosition position)
    : sdk_(std::move(sdk)), size_(size), position_(position) {}

void StandInBanner::loadAd(const ads::AdRequest&) {
  auto sdk = sdk_.lock();
  if (!sdk || destroyed_) {
    log::trace("ads banner load: the banner is destroyed");
    return;
  }
  log::trace("ads banner load");
  load_.start((*sdk)->now(), AdSdkStandIn::kLoadSeconds);
}

void StandInBanner::show() {
  log::trace("ads banner show");
  visible_ = true;
  refresh();
}

void StandInBanner::hide() {
  log::trace("ads banner hide");
  visible_ = false;
  refresh();
}

void StandInBanner::destroy() {
  log::trace("ads banner destroy");
  destroyed_ = true;
  refresh();
}

void StandInBanner::tick(double now) {
  auto sdk = sdk_.lock();
  if (!sdk || destroyed_ || !load_.finishes(now)) return;
  // Failure leaves loaded_ as it was, so a banner loaded earlier stays on screen when a reload
  // fails.
  if ((*sdk)->failLoads) {
    log::trace(std::string("ads banner failed to load: ") + kNoFill);
    return;
  }
  log::trace("ads banner loaded");
  loaded_ = true;
  refresh();
}

// Called after each change of the three flags, so show() may come before the load finishes.
// Nothing resets destroyed_, so a later show() cannot bring the strip back.
void StandInBanner::refresh() {
  if (loaded_ && visible_ && !destroyed_)
    strip_.show(size_, position_);
  else
    strip_.remove();
}

// ---- interstitial ------------------------------------------------------------------------------

void StandInInterstitial::loadAd(const ads::AdRequest&) {
  if (auto sdk = sdk_.lock()) load_.request((*sdk)->now());
}

bool StandInInterstitial::isLoaded() const { return load_.isLoaded(); }

void StandInInterstitial::show() {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  log::trace("ads show interstitial");
  if (!load_.loaded()) {
    log::trace("ads show interstitial: not loaded");
    return;
  }
  // The SDK gets a weak reference, so an open advert can be released by its owner. Both
  // weak_from_this and shared_from_this need the advert to be owned by a shared_ptr.
  auto onClose = [self = weak_from_this()] {
    if (auto live = self.lock()) live->closed();
  };
  if (!(*sdk)->present(false, onClose, {})) {
    log::trace("ads show interstitial: another advert is open");
    return;
  }
  // The load is spent only once present has accepted it; a refused show keeps the advert loaded
  // for another try.
  load_.used();
  showing_ = true;
  postEvent(**sdk, shared_from_this(), [](StandInInterstitial& ad) {
    log::trace("ads interstitial opening");
    ad.onAdOpening.raise();
  });
}

void StandInInterstitial::closed() {
  // Cleared before the SDK is looked up, so the flag is right even when the SDK has gone.
  showing_ = false;
  auto sdk = sdk_.lock();
  if (!sdk) return;
  postEvent(**sdk, shared_from_this(), [](StandInInterstitial& ad) {
    log::trace("ads interstitial closed");
    ad.onAdClosed.raise();
  });
}

void StandInInterstitial::tick(double now) {
  // The outcome is dropped here; isLoaded() is how a caller learns of it.
  if (auto sdk = sdk_.lock()) load_.tick(now, (*sdk)->failLoads);
}

// ---- rewarded ----------------------------------------------------------------------------------

void StandInRewarded::loadAd(const ads::AdRequest&) {
  if (auto sdk = sdk_.lock()) load_.request((*sdk)->now());
}

bool StandInRewarded::isLoaded() const { return load_.isLoaded(); }

void StandInRewarded::show() {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  log::trace("ads show rewarded");
  if (!load_.loaded()) {
    failedToShow("The advert is not loaded");
    return;
  }
  // Tested before used(), so a forced failure keeps the load and a later show can still succeed.
  if ((*sdk)->failShows) {
    failedToShow("The advert could not be shown");
    return;
  }
  auto self = weak_from_this();
  // Makes the two closing callbacks for present: answer(false) ends the advert without a reward,
  // answer(true) with one.
  auto answer = [self](bool earned) {
    return [self, earned] {
      if (auto live = self.lock()) live->finished(earned);
    };
  };
  if (!(*sdk)->present(true, answer(false), answer(true))) {
    failedToShow("Another advert is showing");
    return;
  }
  load_.used();
  showing_ = true;
}

void StandInRewarded::finished(bool earned) {
  showing_ = false;
  auto sdk = sdk_.lock();
  if (!sdk) return;
  if (earned) {
    // Copied now, so a change to the SDK's reward before delivery does not alter this event.
    ads::Reward reward = (*sdk)->reward;
    postEvent(**sdk, shared_from_this(), [reward](StandInRewarded& ad) {
      log::trace("ads rewarded earned " + reward.type + " " + amountText(reward.amount));
      ad.onUserEarnedReward.raise(reward);
    });
  }
  // Posted in both cases and after any reward, so the reward is queued ahead of the close.
  postEvent(**sdk, shared_from_this(), [](StandInRewarded& ad) {
    log::trace("ads rewarded closed");
    ad.onAdClosed.raise();
  });
}

void StandInRewarded::failedToShow(const std::string& message) {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  postEvent(**sdk, shared_from_this(), [message](StandInRewarded& ad) {
    log::trace("ads rewarded failed to show: " + message);
    ad.onAdFailedToShow.raise(message);
  });
}

void StandInRewarded::tick(double now) {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  const std::optional<bool> outcome = load_.tick(now, (*sdk)->failLoads);
  if (!outcome) return;
  // The load state is already updated when these are raised, so a failure handler may call loadAd
  // at once to start a new load.
  if (*outcome)
    onAdLoaded.raise();
  else
    onAdFailedToLoad.raise(kNoFill);
}

}  // namespace rps
