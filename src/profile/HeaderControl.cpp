#include "profile/HeaderControl.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/Log.h"
#include "presentation/AudioManager.h"
#include "presentation/Label.h"
#include "profile/PlayerPicture.h"
#include "profile/SaveManager.h"
#include "profile/Utils.h"
#include "shared/Settings.h"

namespace rps {
namespace {

// The purse has no bounds, but it never wraps round past the ends of its 32 bits.
int32_t addCoins(int32_t purse, int32_t coin) {
  const int64_t sum = static_cast<int64_t>(purse) + coin;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void HeaderControl::created() {
  publishUnlessLive();
  if (SaveManager* saves = SaveManager::instance) data = saves->Load();
  setText(userNameText, Utils::StringReplace(Settings::userName.value_or("")));
  setText(playerCoinText, std::to_string(data.playerCoin));
  log::info("LOADING FACEBOOK IMAGE");
  if (userImage && userImage->image())
    userImage->image()->sprite =
        playerPicture(data.isGuestPlayer, guestPlayerSpriteAvatar, Settings::userImage, noPhotoSprite);
  if (onShown) onShown();
}

void HeaderControl::updatePlayerCoin(int32_t coin) {
  SaveManager* saves = SaveManager::instance;
  if (!saves) {
    log::error("The coins cannot be changed: no save manager is running");
    return;
  }
  PlayerData& record = saves->Load();
  record.playerCoin = addCoins(record.playerCoin, coin);
  data = record;
  setText(playerCoinText, std::to_string(data.playerCoin));
  saves->Save();
  sound::play("earnedCoin");
}

}  // namespace rps
