#include "engine/standins/AdSdkStandIn.h"

#include <algorithm>

#include "engine/standins/NoAdvertsSdk.h"
#include "engine/standins/StandInPump.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace rps {
namespace {

ads::Sdk*& installed() {
  static ads::Sdk* current = nullptr;
  return current;
}

const char* sizeWord(ads::AdSize size) { return size == ads::AdSize::Smart ? "smart" : "standard"; }
const char* positionWord(ads::AdPosition position) {
  return position == ads::AdPosition::BottomRight ? "bottom-right" : "bottom";
}

// Runs the live entries of a list of adverts; entries that have gone are dropped. A tick may
// create new adverts (a handler that loads the next one), so it runs over a copy.
template <class Advert>
void tickAll(std::vector<std::weak_ptr<Advert>>& adverts, double now) {
  std::erase_if(adverts, [](const std::weak_ptr<Advert>& a) { return a.expired(); });
  std::vector<std::weak_ptr<Advert>> snapshot = adverts;
  // The lock keeps an advert alive during its tick; one released by an earlier handler in the same
  // pass is skipped.
  for (auto& weak : snapshot)
    if (auto advert = weak.lock()) advert->tick(now);
}

template <class Advert>
bool anyLoaded(const std::vector<std::weak_ptr<Advert>>& adverts) {
  return std::any_of(adverts.begin(), adverts.end(), [](const std::weak_ptr<Advert>& weak) {
    auto advert = weak.lock();
    return advert && advert->loaded();
  });
}

}  // namespace

namespace ads {
Sdk& sdk() {
  if (installed()) return *installed();
  static NoAdvertsSdk fallback;
  return fallback;
}
// Stores the pointer without owning it: the SDK must outlive its use here, and nullptr brings the
// fallback back.
void setSdk(Sdk* sdk) { installed() = sdk; }
}  // namespace ads

AdSdkStandIn::AdSdkStandIn() : alive_(std::make_shared<AdSdkStandIn*>(this)) {}

// The overlay and the pump live on kept objects that would otherwise stay in the scene. Neither
// onClose_ nor onClaim_ is called for an advert that is still open.
AdSdkStandIn::~AdSdkStandIn() {
  overlay_.close();
  if (auto pump = pumpObject_.lock()) pump->destroy();
}

double AdSdkStandIn::now() { return Time::unscaledTime(); }

void AdSdkStandIn::initialize(std::function<void()> onComplete) {
  log::trace("ads initialize");
  post([this, done = std::move(onComplete)] {
    // Set before the callback runs, so that the callback already sees initialized() as true.
    initialized_ = true;
    log::trace("ads initialize complete");
    if (done) done();
  });
}

void AdSdkStandIn::setRequestConfiguration(const ads::RequestConfiguration& configuration) {
  childDirected_ = configuration.tagForChildDirectedTreatment;
  log::trace(std::string("ads request configuration: child-directed ") + (childDirected_ ? "yes" : "no"));
}

std::shared_ptr<ads::BannerView> AdSdkStandIn::createBanner(const std::string& unitId, ads::AdSize size,
                                                            ads::AdPosition position) {
  (void)unitId;
  log::trace(std::string("ads banner create ") + sizeWord(size) + " " + positionWord(position));
  ensurePump();
  auto banner = std::make_shared<StandInBanner>(alive_, size, position);
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<ads::InterstitialAd> AdSdkStandIn::createInterstitial(const std::string& unitId) {
  (void)unitId;
  log::trace("ads interstitial create");
  ensurePump();
  auto interstitial = std::make_shared<StandInInterstitial>(alive_);
  interstitials_.push_back(interstitial);
  return interstitial;
}

std::shared_ptr<ads::RewardedAd> AdSdkStandIn::createRewarded(const std::string& unitId) {
  (void)unitId;
  log::trace("ads rewarded create");
  ensurePump();
  auto rewarded = std::make_shared<StandInRewarded>(alive_);
  rewardeds_.push_back(rewarded);
  return rewarded;
}

bool AdSdkStandIn::bannerOnScreen() const {
  // The list may still hold entries whose adverts have gone, since only tickAll prunes it, so each
  // one is locked first.
  for (const auto& weak : banners_)
    if (auto banner = weak.lock(); banner && banner->onScreen()) return true;
  return false;
}

// ---- the open advert ---------------------------------------------------------------------------

bool AdSdkStandIn::present(bool rewarded, std::function<void()> onClose, std::function<void()> onClaim) {
  if (advertOpen()) return false;
  ensurePump();
  openIsRewarded_ = rewarded;
  onClose_ = std::move(onClose);
  onClaim_ = std::move(onClaim);
  // Builds the overlay's button handlers. They hold a weak link and not this, so a tap after the
  // SDK has gone does nothing.
  auto answer = [link = std::weak_ptr<AdSdkStandIn*>(alive_)](bool claimed) {
    return [link, claimed] {
      if (auto sdk = link.lock()) (*sdk)->finishAdvert(claimed);
    };
  };
  overlay_.open(rewarded, {answer(false), rewarded ? answer(true) : std::function<void()>()});
  return true;
}

void AdSdkStandIn::finishAdvert(bool claimed) {
  if (!advertOpen()) return;
  overlay_.close();
  // Only one of the two runs, and it runs last, from a local: it may open the next advert, which
  // fills onClose_ and onClaim_ again.
  auto call = std::move(claimed ? onClaim_ : onClose_);
  onClose_ = nullptr;
  onClaim_ = nullptr;
  if (call) call();
}

bool AdSdkStandIn::closeAdvert(std::string& error) {
  if (!advertOpen()) {
    error = "no advert is open";
    return false;
  }
  finishAdvert(false);
  return true;
}

bool AdSdkStandIn::claimReward(std::string& error) {
  if (!advertOpen()) {
    error = "no advert is open";
    return false;
  }
  if (!openIsRewarded_) {
    error = "the open advert is not a rewarded one";
    return false;
  }
  finishAdvert(true);
  return true;
}

void AdSdkStandIn::onBackKey() {
  if (advertOpen()) finishAdvert(false);
}

// ---- delivery ----------------------------------------------------------------------------------

void AdSdkStandIn::post(std::function<void()> call) {
  ensurePump();
  events_.post(std::move(call));
}

void AdSdkStandIn::ensurePump() {
  keepPump<AdSdkStandIn, &AdSdkStandIn::advertOpen>(pumpObject_, "AdSdkStandIn", alive_);
}

void AdSdkStandIn::deliverDue() {
  events_.deliverDue();

  const double time = now();
  tickAll(banners_, time);
  tickAll(interstitials_, time);
  tickAll(rewardeds_, time);
  if (!advertOpen()) overlay_.keepReady(anyLoaded(interstitials_), anyLoaded(rewardeds_));
}

}  // namespace rps
