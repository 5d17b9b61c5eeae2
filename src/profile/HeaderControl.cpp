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
#include "shared/Wiring.h"

namespace rps {

void HeaderControl::checkWiring() const {
  Wiring("HeaderControl")
      // the player's picture, name and coins
      .require(userImage, "userImage")
      .require(userNameText, "userNameText")
      .require(playerCoinText, "playerCoinText")
      .require(guestPlayerSpriteAvatar, "guestPlayerSpriteAvatar")
      .require(noPhotoSprite, "noPhotoSprite")
      // the hook the screen connects
      .require(onShown, "onShown");
}

void HeaderControl::created() {
  checkWiring();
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
