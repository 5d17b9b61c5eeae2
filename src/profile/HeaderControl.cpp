#include "profile/HeaderControl.h"

#include <string>

#include "platform/Log.h"
#include "presentation/AudioManager.h"
#include "presentation/CoinCounter.h"
#include "presentation/Label.h"
#include "profile/PlayerPicture.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {

HeaderControl::HeaderControl(const References& references)
    : userImage(&references.userImage),
      userNameText(&references.userNameText),
      playerCoinText(&references.playerCoinText),
      guestPlayerSpriteAvatar(references.guestPlayerSpriteAvatar),
      noPhotoSprite(references.noPhotoSprite),
      coinCounter(references.coinCounter),
      onShown(references.onShown) {}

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

void HeaderControl::showCoins(int32_t before, int32_t after) {
  data.playerCoin = after;
  if (coinCounter)
    coinCounter->countTo(before, after);
  else
    setText(playerCoinText, std::to_string(after));
  sound::play("earnedCoin");
}

}  // namespace rps
