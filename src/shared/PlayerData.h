#pragma once
// Everything about the player that outlives the app. The members and their order are those of
// the save file; the defaults are a new player's.
#include <cstdint>
#include <optional>
#include <string>

#include "shared/Settings.h"

namespace rps {

struct PlayerData {
  std::int32_t playerCoin = Settings::playerCoin;  // changed only through Purse::changed
  bool likedFacebook = false;
  bool likedInstagram = false;
  bool likedYoutube = false;
  bool isGuestPlayer = false;
  std::optional<std::string> guestPlayerName = std::string();  // absent is not the same as ""

  bool operator==(const PlayerData&) const = default;
};

}  // namespace rps
