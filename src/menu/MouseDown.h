#pragma once
// The pointer handler of the game's tagged buttons: the press feel, the click sound, and the
// action of TagActions looked up by the tag of the object under the pointer at release.
#include "platform/Math.h"
#include "platform/Scene.h"

namespace rps {

class MouseDown : public Component, public PointerHandler {
 public:
  ScreenObject* buttonEvents = nullptr;  // the menu's navigation controller's object

  void created() override;
  void onPointerDown() override;
  void onPointerUp(ScreenObject* underPointer) override;

 private:
  Vec2 sc;
  Vec2 targetScale;
};

}  // namespace rps
