#include "presentation/MouseDown.h"

#include "presentation/AudioManager.h"
#include "presentation/PressFeel.h"
#include "presentation/TagActions.h"

namespace rps {

void MouseDown::onPointerDown() {
  press();
  sound::play("clickSound");
}

void MouseDown::onPointerUp(ScreenObject* underPointer) {
  release();
  if (!underPointer) return;
  TagActions::run(underPointer->tag(), buttonEvents);
}

}  // namespace rps
