#pragma once
// The menu's header bar: the player's picture, name and coins. The purse changes through
// SaveManager::changeCoins, which has the live header show each new sum.
#include <cstdint>
#include <functional>

#include "platform/Scene.h"
#include "platform/Texture.h"
#include "shared/PlayerData.h"

namespace rps {

class CoinCounter;

class HeaderControl : public Component, public Published<HeaderControl> {
 public:
  // What the screen builds the header with, each named where it is given (designated
  // initialisers), so that a forgotten one does not compile.
  struct References {
    ScreenObject& userImage;
    ScreenObject& userNameText;
    ScreenObject& playerCoinText;
    const SpriteRef& guestPlayerSpriteAvatar;
    const SpriteRef& noPhotoSprite;
    const std::function<void()>& onShown;
    CoinCounter* coinCounter = nullptr;  // optional, see below
  };
  explicit HeaderControl(const References& references);

  ScreenObject* userImage = nullptr;
  ScreenObject* userNameText = nullptr;
  ScreenObject* playerCoinText = nullptr;
  SpriteRef guestPlayerSpriteAvatar;
  SpriteRef noPhotoSprite;  // shown when a signed-in player's picture is missing
  // Optional: the counter that counts to each new sum with coins flying to it; without it the
  // new sum shows at once.
  CoinCounter* coinCounter = nullptr;
  // Called at the end of `created`, once the header shows the player (the menu shows the banner).
  std::function<void()> onShown;

  // The record of the last load.
  PlayerData data;

  // live(): the live header; registered when none is live.

  // The purse went from `before` to `after` coins and is saved: shows the new sum (counting to
  // it, where the counter is set) and plays the coin sound.
  void showCoins(int32_t before, int32_t after);

  void created() override;
};

}  // namespace rps
