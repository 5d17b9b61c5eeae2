#pragma once
// The profile panel: opens over the menu with the player's picture, name and the flag of the
// device's region, the player's statistics for each mode, and a control that opens the privacy
// policy in the browser.
#include <functional>
#include <string>

#include "platform/Scene.h"
#include "platform/Texture.h"
#include "presentation/PanelPopIn.h"

namespace rps {

class UserSettings : public Component {
 public:
  // Flag pictures by lower-case two-letter region code; null for a code without one.
  using FlagAtlas = std::function<SpriteRef(const std::string& code)>;

  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile. The panel's root is the object carrying this component;
  // its second child is the content that drops in.
  struct References {
    ScreenObject& panel;
    ScreenObject& meImage;
    ScreenObject& meFlag;
    ScreenObject& meNameText;
    const FlagAtlas& flagAtlas;
    const SpriteRef& guestPlayerSpriteAvatar;
    const SpriteRef& noPhotoSprite;
    ScreenObject& privacyButton;
    ScreenObject& statsText;
  };
  explicit UserSettings(const References& references);

  ScreenObject* panel = nullptr;  // the backdrop, faded in on opening
  ScreenObject* meImage = nullptr;
  ScreenObject* meFlag = nullptr;
  ScreenObject* meNameText = nullptr;
  FlagAtlas flagAtlas;
  SpriteRef guestPlayerSpriteAvatar;
  SpriteRef noPhotoSprite;  // shown when a signed-in player's picture is missing
  ScreenObject* privacyButton = nullptr;
  // The statistics' table: for each mode N (0, 1) the labels "modeNMatches", "modeNWins",
  // "modeNLosses" and "modeNBest" below it, filled from the statistics file at each opening.
  ScreenObject* statsText = nullptr;

  void Init();
  void Hide();

  void created() override;

 private:
  void DisplayPhoto();
  void showFlag();
  void showStats();

  PanelPopIn popIn;
};

}  // namespace rps
