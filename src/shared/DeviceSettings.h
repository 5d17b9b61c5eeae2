#pragma once
// The settings of this device, which the player changes on the settings panel. They are kept
// in a file of their own beside the save (DeviceSettingsFile), never in the save record.
namespace rps {

// Automatic follows the device's region: Turkish in Turkey, English elsewhere.
enum class Language { Automatic, English, Turkish };

struct DeviceSettings {
  bool effects = true;    // sound effects
  bool music = true;      // the background music
  bool vibration = true;  // a buzz when a blow lands, a light tick on a button press
  Language language = Language::Automatic;
  bool shake = true;       // the camera's shake and the flash when a blow lands
  bool rulesSeen = false;  // the rules card has been shown once (after the first sign-in)

  bool operator==(const DeviceSettings&) const = default;
};

}  // namespace rps
