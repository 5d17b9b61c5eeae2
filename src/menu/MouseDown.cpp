#include "menu/MouseDown.h"

#include "menu/ButtonScale.h"
#include "presentation/AudioManager.h"
#include "shared/TagActions.h"

namespace rps {

void MouseDown::created() {
  Vec3 s = object().localScale();
  sc = {s.x, s.y};
}

void MouseDown::onPointerDown() {
  targetScale = {sc.x == -1.0f ? -1.0f : 1.0f, 1.0f};
  ButtonScale::scaleButton(object(), sc, {sc.x * 0.9f * targetScale.x, sc.y * 0.9f * targetScale.y}, "over");
  sound::play("clickSound");
}

void MouseDown::onPointerUp(ScreenObject* underPointer) {
  ButtonScale::scaleButton(object(), sc, {1, 1}, "out");
  if (!underPointer) return;
  TagActions::run(underPointer->tag(), buttonEvents);
}

}  // namespace rps
