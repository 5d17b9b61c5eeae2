#pragma once
// The pointer handler of the game's tagged buttons: the press feel, the click sound, and the
// action of TagActions looked up by the tag of the object under the pointer at release.
#include "menu/PressFeel.h"
#include "platform/Scene.h"

namespace rps {

class MouseDown : public PressFeel {
 public:
  ScreenObject* buttonEvents = nullptr;  // the menu's navigation controller's object

  void onPointerDown() override;
  void onPointerUp(ScreenObject* underPointer) override;
};

}  // namespace rps
