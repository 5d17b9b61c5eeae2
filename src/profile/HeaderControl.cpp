#include "profile/HeaderControl.h"

#include <string>

#include "ads/AdManager.h"
#include "match/Settings.h"
#include "platform/Log.h"
#include "presentation/AudioManager.h"
#include "profile/PlayerPicture.h"
#include "profile/Purse.h"
#include "profile/SaveManager.h"
#include "profile/Utils.h"

namespace rps {
namespace {

void setText(ScreenObject* label, const std::string& text) {
  if (label && label->text()) label->text()->text = text;
}

}  // namespace

void HeaderControl::created() {
  if (!instance.lock()) instance = ref<HeaderControl>();
  if (SaveManager* saves = SaveManager::instance) data = saves->Load();
  setText(userNameText, Utils::StringReplace(Settings::userName.value_or("")));
  setText(playerCoinText, std::to_string(data.playerCoin));
  log::info("LOADING FACEBOOK IMAGE");
  if (userImage && userImage->image())
    userImage->image()->sprite =
        playerPicture(data.isGuestPlayer, guestPlayerSpriteAvatar, Settings::userImage, noPhotoSprite);
  if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition("show");
}

void HeaderControl::updatePlayerCoin(int32_t coin) {
  SaveManager* saves = SaveManager::instance;
  if (!saves) {
    log::error("The coins cannot be changed: no save manager is running");
    return;
  }
  PlayerData& record = saves->Load();
  record.playerCoin = Purse::changed(record.playerCoin, coin);
  data = record;
  setText(playerCoinText, std::to_string(data.playerCoin));
  saves->Save();
  if (AudioManager* audio = AudioManager::find()) audio->Play("earnedCoin");
}

}  // namespace rps
