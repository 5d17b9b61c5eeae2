#include "profile/DeviceSettingsFile.h"

#include <sstream>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "profile/SmallFileReader.h"
#include "shared/Settings.h"

namespace rps {
namespace {

// Real files are six short lines.
constexpr std::size_t kMaxFileBytes = 4096;

// The target is written only once the word is accepted, so a refused value leaves it untouched.
// The match is exact: "On" is refused.
bool readSwitch(const std::string& value, bool& target) {
  if (value != "on" && value != "off") return false;
  target = value == "on";
  return true;
}

bool readLanguage(const std::string& value, Language& target) {
  // Comparing with settingWord keeps reading and writing on the same words. A new language needs a
  // word there and a place in this list, or its saved line would be refused on the next load.
  for (Language l : {Language::Automatic, Language::English, Language::Turkish})
    if (value == settingWord(l)) {
      target = l;
      return true;
    }
  return false;
}

bool readSeen(const std::string& value, bool& target) {
  if (value != "seen" && value != "unseen") return false;
  target = value == "seen";
  return true;
}

bool readSetting(const std::string& name, const std::string& value, DeviceSettings& s) {
  if (name == "effects") return readSwitch(value, s.effects);
  if (name == "music") return readSwitch(value, s.music);
  if (name == "vibration") return readSwitch(value, s.vibration);
  if (name == "language") return readLanguage(value, s.language);
  if (name == "shake") return readSwitch(value, s.shake);
  if (name == "rules") return readSeen(value, s.rulesSeen);
  return false;
}

}  // namespace

const char* settingWord(bool on) { return on ? "on" : "off"; }

const char* settingWord(Language language) {
  switch (language) {
    case Language::English:
      return "english";
    case Language::Turkish:
      return "turkish";
    case Language::Automatic:
      // Also covers a value outside the enum, which gets a word the reader accepts.
      break;
  }
  return "auto";
}

std::string encodeDeviceSettings(const DeviceSettings& s) {
  return std::string("effects ") + settingWord(s.effects) + "\nmusic " + settingWord(s.music) + "\nvibration " +
         settingWord(s.vibration) + "\nlanguage " + settingWord(s.language) + "\nshake " + settingWord(s.shake) +
         "\nrules " + (s.rulesSeen ? "seen" : "unseen") + "\n";
}

DecodedDeviceSettings decodeDeviceSettings(const std::string& text) {
  DecodedDeviceSettings decoded;
  DeviceSettings settings;
  const auto take = [&settings](const std::string& line) {
    std::istringstream words(line);
    std::string name, value, more;
    words >> name >> value;
    return !value.empty() && !(words >> more) && readSetting(name, value, settings);
  };
  if (std::optional<std::string> refused = readEachLine(text, "a setting", take)) {
    decoded.error = *refused;
    return decoded;
  }
  decoded.settings = settings;
  return decoded;
}

DeviceSettingsFile::DeviceSettingsFile(const std::string& persistentDataFolder)
    : file_(persistentDataFolder + Settings::deviceSettingsFilePath, kMaxFileBytes) {}

DeviceSettingsFile::~DeviceSettingsFile() {
  if (instance == this) instance = nullptr;
}

bool DeviceSettingsFile::registerInstance(DeviceSettingsFile* candidate) {
  if (instance != nullptr && instance != candidate) return false;
  instance = candidate;
  return true;
}

void DeviceSettingsFile::Load() {
  Settings::device = DeviceSettings{};
  static const SmallFileWords words{"Device settings", "the defaults are used and changes are not written this session",
                                    "the defaults are used"};
  auto decode = [](const std::string& text, std::string& why) {
    DecodedDeviceSettings decoded = decodeDeviceSettings(text);
    why = decoded.error;
    return decoded.settings;
  };
  if (readSmallFile<DeviceSettings>(file_, words, decode, Settings::device) == SmallFileRead::KeptAside) Save();
}

bool DeviceSettingsFile::Save() {
  // The session was told once, when the file was found unusable.
  if (file_.off()) return false;
  const std::string text = encodeDeviceSettings(Settings::device);
  storage::Outcome written = file_.write(std::vector<std::uint8_t>(text.begin(), text.end()));
  if (!written.ok) {
    log::error("Device settings could not be written (" + written.error + "); playing on with them in memory");
    return false;
  }
  log::info("Device settings saved");
  return true;
}

}  // namespace rps
