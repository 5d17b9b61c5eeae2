#pragma once
// The game's shared run-time state: one process-wide record that every screen reads and writes
// directly. It lasts for the run of the app; what outlives the app is the save record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Texture.h"
#include "shared/DeviceSettings.h"
#include "shared/GameMode.h"

namespace rps {

struct Settings {
  static inline GameMode gameMode = GameMode::DrawnOpponent;
  static inline bool adShowing = false;
  static constexpr int32_t healthScaleStep = 5;
  static constexpr int32_t playerCoin = 100;
  static constexpr int32_t rewardCoin = 100;
  static constexpr int32_t playabledLimit = 100;
  static inline std::optional<std::string> userName;
  static inline std::optional<std::string> meCountryCode;
  static inline const std::string saveFilePath = "/ombrelunaQ.online";
  static inline bool gameOver = false;
  static inline TextureRef userImage;
  static inline std::optional<std::string> userGender;
  // The settings of this device (sound, music, vibration, language), kept beside the save.
  static inline DeviceSettings device;
  static inline const std::string deviceSettingsFilePath = "/device-settings.txt";

  // Back to the values of a fresh start of the app (tests and the headless runner use it).
  static void resetToStart();

  // Whether every text and worded picture is Turkish: the language the player chose, or, when
  // it is automatic, the region ("TR" selects Turkish).
  static bool turkish() {
    if (device.language != Language::Automatic) return device.language == Language::Turkish;
    return meCountryCode && *meCountryCode == "TR";
  }
};

}  // namespace rps
