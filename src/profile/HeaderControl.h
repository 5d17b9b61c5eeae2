#pragma once
// The menu's header bar: the player's picture, name and coins. It owns the one coin change
// outside a match, updatePlayerCoin, which reloads the saved purse, adds, shows, saves and
// plays the coin sound.
#include <cstdint>
#include <functional>

#include "platform/Scene.h"
#include "platform/Texture.h"
#include "shared/PlayerData.h"

namespace rps {

class HeaderControl : public Component, public Published<HeaderControl> {
 public:
  // References set with the screen.
  ScreenObject* userImage = nullptr;
  ScreenObject* userNameText = nullptr;
  ScreenObject* playerCoinText = nullptr;
  SpriteRef guestPlayerSpriteAvatar;
  SpriteRef noPhotoSprite;  // shown when a signed-in player's picture is missing
  // Called at the end of `created`, once the header shows the player (the menu shows the banner).
  std::function<void()> onShown;

  // The record of the last load.
  PlayerData data;

  // live(): the live header; registered when none is live.

  // Positive to give, negative to take, through Purse::changed (callers check the purse first).
  void updatePlayerCoin(int32_t coin);

  void created() override;

 private:
  // Stops the game when its screen was assembled without a reference this one needs.
  void checkWiring() const;
};

}  // namespace rps
