#pragma once
// The file of the device settings, persistent data folder + Settings::deviceSettingsFilePath:
// one "name value" line per setting, for example "music off". It is read once at start into
// Settings::device and written whenever the settings panel changes a setting.
//
// No call fails towards the caller: a missing file means the defaults; a file that cannot be
// understood is kept aside with an error line and replaced by the defaults; a failing file
// system gets an error line and the game goes on with the settings in memory. What cannot be
// read at all, or kept aside, is left alone and the settings are not written for the session
// (storage::SmallFile).
#include <optional>
#include <string>

#include "platform/Storage.h"
#include "shared/DeviceSettings.h"

namespace rps {

class DeviceSettingsFile {
 public:
  explicit DeviceSettingsFile(const std::string& persistentDataFolder);
  ~DeviceSettingsFile();
  DeviceSettingsFile(const DeviceSettingsFile&) = delete;
  DeviceSettingsFile& operator=(const DeviceSettingsFile&) = delete;

  // Reads the file into Settings::device.
  void Load();
  // Writes Settings::device to the file as one step; true when it is on disk.
  bool Save();

  const std::string& path() const { return file_.path(); }

  // The live settings file; the first one registered wins until it is destroyed.
  static inline DeviceSettingsFile* instance = nullptr;
  static bool registerInstance(DeviceSettingsFile* candidate);

 private:
  storage::SmallFile file_;
};

std::string encodeDeviceSettings(const DeviceSettings& settings);
// The words of the file (and of the log lines about a change): "on" or "off"; "auto",
// "english" or "turkish".
const char* settingWord(bool on);
const char* settingWord(Language language);

struct DecodedDeviceSettings {
  std::optional<DeviceSettings> settings;  // set when every line is understood
  std::string error;                       // why not, otherwise
};

// Every line must be a known setting with a known value; settings that are not named keep
// their defaults.
DecodedDeviceSettings decodeDeviceSettings(const std::string& text);

}  // namespace rps
