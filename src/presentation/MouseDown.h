#pragma once
// The pointer handler of every screen's tagged buttons: the press feel, the click sound, and the
// action of TagActions looked up by the tag of the object under the pointer at release.
#include "platform/Scene.h"
#include "presentation/PressFeel.h"

namespace rps {

class MouseDown : public PressFeel {
 public:
  ScreenObject* buttonEvents = nullptr;  // what the tag's action works on (TagActions::Action)

  void onPointerDown() override;
  void onPointerUp(ScreenObject* underPointer) override;
};

}  // namespace rps
