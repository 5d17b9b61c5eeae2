/*
 * Adds sound and action to the press feel; a release over no object still springs back but runs
 * nothing.
 */
#include "menu/MouseDown.h"

#include "menu/PressFeel.h"
#include "presentation/AudioManager.h"
#include "shared/TagActions.h"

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
