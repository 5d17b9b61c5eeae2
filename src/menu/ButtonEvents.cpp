#include "menu/ButtonEvents.h"

#include "BuildSettings.h"
#include "ads/AdManager.h"
#include "matchmaking/FindOpponent.h"
#include "menu/EarnCoins.h"
#include "platform/Log.h"
#include "platform/Os.h"
#include "presentation/AudioManager.h"
#include "presentation/WarningCanvas.h"
#include "profile/SaveManager.h"
#include "profile/UserSettings.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {
namespace {

constexpr const char* kStudioHandle = "corvellastudio";
constexpr const char* kFacebookPackage = "com.facebook.katana";
constexpr const char* kInstagramPackage = "com.instagram.android";

template <class T>
T* on(ScreenObject* o) {
  // Gives null for a missing object as well as for a missing component, so callers need a single
  // test and do nothing in either case.
  return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

void ButtonEvents::created() { publishUnlessLive(); }

// ---- panels ------------------------------------------------------------------------------------

void ButtonEvents::showOpponentSearchCanvas() {
  SaveManager* saves = SaveManager::instance;
  if (!saves) {
    log::error("The coins cannot be checked: no save manager is running");
    return;
  }
  if (saves->Load().playerCoin < Settings::playabledLimit) {
    showWarning(Settings::turkish() ? Utils::StringReplace("Yetersiz Altın!") : "Not Enough Coins!", true);
    return;
  }
  if (AdManager* ads = AdManager::live()) ads->ShowIntersitials();
  if (auto* search = on<FindOpponent>(findOpponentCanvas)) search->Init();
}

void ButtonEvents::showUserSettingsCanvas() {
  if (auto* profile = on<UserSettings>(userSettingsCanvas)) profile->Init();
}

void ButtonEvents::hideUserSettingsCanvas() {
  if (auto* profile = on<UserSettings>(userSettingsCanvas)) profile->Hide();
}

void ButtonEvents::showEarnCoinsCanvas() {
  if (auto* earn = on<EarnCoins>(earnCoinsCanvas)) earn->Init();
}

void ButtonEvents::hideEarnCoinsCanvas() {
  if (auto* earn = on<EarnCoins>(earnCoinsCanvas)) earn->Hide();
}

void ButtonEvents::stopOpponentSearching() {
  if (auto* search = on<FindOpponent>(findOpponentCanvas)) search->stopSearching();
}

void ButtonEvents::showWarning(const std::string& warningText, bool offersAdvert) {
  if (auto* warning = on<WarningCanvas>(warningCanvas)) warning->Init(warningText, offersAdvert);
}

// ---- coins -------------------------------------------------------------------------------------

void ButtonEvents::showRewardedAd() {
  sound::play("clickSound");
  // No coins are paid here; without a live ad manager the click is only heard.
  if (AdManager* ads = AdManager::live()) ads->ShowRewardedAd();
}

void ButtonEvents::openFacebookPage() {
  sound::play("clickSound");
  // Runs before the page opens, so the flag is handed to the save before another app can take the
  // foreground. The page opens whether or not a reward was due.
  rewardSocialPage(&PlayerData::likedFacebook);
  const bool app = IsAppInstalled(kFacebookPackage);
  // The app's own scheme finds the page by its id, the web address by its handle.
  os::openUrl(app ? std::string("fb://page/") + build::kFacebookPageId
                  : std::string(build::kFacebookWebHost) + "/" + kStudioHandle);
}

void ButtonEvents::openInstagramPage() {
  sound::play("clickSound");
  rewardSocialPage(&PlayerData::likedInstagram);
  const bool app = IsAppInstalled(kInstagramPackage);
  os::openUrl(app ? std::string("instagram://user?username=") + kStudioHandle
                  : std::string(build::kInstagramWebHost) + "/" + kStudioHandle);
}

void ButtonEvents::openYoutube() {
  sound::play("clickSound");
  rewardSocialPage(&PlayerData::likedYoutube);
  // No app check here: one web address serves both cases, and sub_confirmation=1 asks YouTube to
  // show its subscribe prompt.
  os::openUrl(std::string(build::kYoutubeWebHost) + "/channel/" + build::kYoutubeChannelId + "?sub_confirmation=1");
}

// The flag is saved before the page opens; the reward follows 0.5 s later. A second click
// before the button has gone grey opens the page again but pays nothing more.
void ButtonEvents::rewardSocialPage(bool PlayerData::*liked) {
  SaveManager* saves = SaveManager::instance;
  // Returning here keeps a reward from being paid that could not be marked as taken.
  if (!saves) {
    log::error("The social reward cannot be kept: no save manager is running");
    return;
  }
  // The pointer to member selects the flag, so one guard serves all three pages and each pays
  // independently of the others.
  if (saves->playerData.*liked) return;
  saves->playerData.*liked = true;
  saves->Save();
  startRoutine(SetSocialButtonActive());
}

Routine ButtonEvents::SetSocialButtonActive() {
  co_await wait(0.5f);
  if (EarnCoins* earn = EarnCoins::live()) earn->SetButtonActive();
  if (SaveManager* saves = SaveManager::instance) saves->changeCoins(Settings::rewardCoin);
}

bool ButtonEvents::IsAppInstalled(const std::string& bundleID) {
  log::info(" ********LaunchOtherApp ");
  std::string failure;
  const bool installed = os::appLaunchIntentExists(bundleID, failure);
  // Any failure text overrides the returned answer, and the callers then open the web address.
  if (!failure.empty()) {
    log::info("exception" + failure);
    return false;
  }
  return installed;
}

}  // namespace rps
