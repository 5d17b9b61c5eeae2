#include "menu/DeviceSettingsPanel.h"

#include <string>

#include "platform/Log.h"
#include "presentation/AudioManager.h"
#include "profile/DeviceSettingsFile.h"
#include "shared/Settings.h"

namespace rps {
namespace {

void showSwitch(ScreenObject* s, bool on, const SpriteRef& onSprite, const SpriteRef& offSprite) {
  // A switch that is missing or has no image is passed over.
  if (s && s->image()) s->image()->sprite = on ? onSprite : offSprite;
}

// The chosen language in the words of the language shown now.
std::string languageCaption(Language language) {
  // English and Turkish are each named in their own language, so a player can find them whatever
  // language is shown; only the automatic choice is translated.
  switch (language) {
    case Language::English:
      return "ENGLISH";
    case Language::Turkish:
      return "TÜRKÇE";
    case Language::Automatic:
      break;
  }
  return Settings::turkish() ? "OTOMATİK" : "AUTOMATIC";
}

}  // namespace

DeviceSettingsPanel::DeviceSettingsPanel(const References& references)
    : panel(&references.panel),
      effectsSwitch(&references.effectsSwitch),
      musicSwitch(&references.musicSwitch),
      vibrationSwitch(&references.vibrationSwitch),
      languageSwitch(&references.languageSwitch),
      shakeSwitch(&references.shakeSwitch),
      showRules(references.showRules),
      switchOn(references.switchOn),
      switchOff(references.switchOff) {}

void DeviceSettingsPanel::created() { popIn.capture(object(), panel); }

void DeviceSettingsPanel::Init() {
  sound::play("clickSound");
  popIn.play();
  // Filled in on each opening, so the pictures the screen was built with do not matter.
  showSettings();
}

void DeviceSettingsPanel::Hide() {
  sound::play("clickSound");
  object().setShown(false);
}

void DeviceSettingsPanel::toggleEffects() {
  Settings::device.effects = !Settings::device.effects;
  changed("effects", settingWord(Settings::device.effects));
}

void DeviceSettingsPanel::toggleMusic() {
  Settings::device.music = !Settings::device.music;
  changed("music", settingWord(Settings::device.music));
}

void DeviceSettingsPanel::toggleVibration() {
  Settings::device.vibration = !Settings::device.vibration;
  changed("vibration", settingWord(Settings::device.vibration));
}

void DeviceSettingsPanel::toggleShake() {
  Settings::device.shake = !Settings::device.shake;
  changed("shake", settingWord(Settings::device.shake));
}

void DeviceSettingsPanel::nextLanguage() {
  // A reference, so the assignment below changes the shared setting itself.
  Language& l = Settings::device.language;
  // One click moves one step: from English to Turkish, and from Turkish to automatic through the
  // last branch.
  l = l == Language::Automatic ? Language::English : l == Language::English ? Language::Turkish : Language::Automatic;
  changed("language", settingWord(l));
}

void DeviceSettingsPanel::changed(const char* setting, const char* value) {
  log::info(std::string("Settings: ") + setting + " " + value);
  // Applied before the click is played, and skipped when there is no audio manager; the setting
  // still changes.
  if (AudioManager* audio = AudioManager::find()) audio->applySwitches();
  // The click sounds after the switch, so switching the effects on is heard.
  sound::play("clickSound");
  // Redraws every switch and not just the changed one, so each picture is taken from its current
  // setting.
  showSettings();
  // Saved last, once the change is in force. Without a settings file object it still holds in
  // memory.
  if (DeviceSettingsFile* file = DeviceSettingsFile::instance) file->Save();
}

void DeviceSettingsPanel::showSettings() {
  const DeviceSettings& d = Settings::device;
  showSwitch(effectsSwitch, d.effects, switchOn, switchOff);
  showSwitch(musicSwitch, d.music, switchOn, switchOff);
  showSwitch(vibrationSwitch, d.vibration, switchOn, switchOff);
  showSwitch(shakeSwitch, d.shake, switchOn, switchOff);
  if (!languageSwitch) return;
  for (const auto& child : languageSwitch->children())
    if (child->text()) child->text()->text = languageCaption(d.language);
}

}  // namespace rps
