#pragma once
// The back key on the menu: it closes the topmost panel or pop-up that is shown (a
// BackClosable, the highest sorting layer first) and, with none shown, leaves the game, as on a
// phone's first screen. While an advert is open the key is the advert's.
#include "menu/BackClosable.h"
#include "platform/Scene.h"

namespace rps {

class BackKey : public Component {
 public:
  void update() override;

  // The shown panel or pop-up the back key closes first; null when none is shown.
  static BackClosable* topmostShown();
};

}  // namespace rps
