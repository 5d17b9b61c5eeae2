#pragma once
// The back key on the menu and the sign-in screen: it closes the topmost panel or pop-up that is
// shown (a BackClosable, the highest sorting layer first) and, with none shown, leaves the game,
// as on a phone's first screen (on the menu, once the player has said yes on the quit card).
// While an advert is open the key is the advert's.
#include <functional>

#include "menu/BackClosable.h"
#include "platform/Scene.h"

namespace rps {

class BackKey : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& menuControl;
  };
  explicit BackKey(const References& references) : menuControl(&references.menuControl) {}

  // Set with the screen: the game is left only while a tap could reach this control, so that
  // nothing (not even a panel that does not close with the back key) lies over the menu.
  ScreenObject* menuControl = nullptr;
  // Set with the menu: asks before the game is left; without it the game is left at once.
  std::function<void()> askToLeave;

  void update() override;

  // The shown panel or pop-up the back key closes first; null when none is shown.
  static BackClosable* topmostShown();
  static void leaveGame();
};

}  // namespace rps
