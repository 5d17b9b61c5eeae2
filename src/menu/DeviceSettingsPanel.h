#pragma once
// The settings panel of the menu, opened from the cog in the header: the screen shake, sound
// effects, music and vibration switches, the language (automatic, English, Turkish) and the
// button that opens the rules card. Every change applies at once and is written to the device
// settings file.
#include <functional>

#include "platform/Scene.h"
#include "platform/Texture.h"
#include "presentation/PanelPopIn.h"

namespace rps {

class DeviceSettingsPanel : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile. The panel's root is the object carrying this component;
  // its second child is the content that drops in. The language switch has a text child that
  // names the chosen language.
  struct References {
    ScreenObject& panel;
    ScreenObject& effectsSwitch;
    ScreenObject& musicSwitch;
    ScreenObject& vibrationSwitch;
    ScreenObject& languageSwitch;
    ScreenObject& shakeSwitch;
    const std::function<void()>& showRules;
    const SpriteRef& switchOn;
    const SpriteRef& switchOff;
  };
  explicit DeviceSettingsPanel(const References& references);

  ScreenObject* panel = nullptr;  // the backdrop, faded in on opening
  ScreenObject* effectsSwitch = nullptr;
  ScreenObject* musicSwitch = nullptr;
  ScreenObject* vibrationSwitch = nullptr;
  ScreenObject* languageSwitch = nullptr;
  ScreenObject* shakeSwitch = nullptr;
  std::function<void()> showRules;  // the rules button's action
  SpriteRef switchOn;
  SpriteRef switchOff;

  void Init();
  void Hide();

  void toggleEffects();
  void toggleMusic();
  void toggleVibration();
  void toggleShake();
  // Automatic, then English, then Turkish, then automatic again.
  void nextLanguage();

  void created() override;

 private:
  // Shows the settings, keeps them in the file and lets the sound follow.
  void changed(const char* setting, const char* value);
  void showSettings();

  PanelPopIn popIn;
};

}  // namespace rps
