#include "presentation/PressFeel.h"

#include "platform/Vibration.h"
#include "presentation/ButtonScale.h"
#include "shared/Settings.h"

namespace rps {

void PressFeel::created() {
  Vec3 s = object().localScale();
  sc = {s.x, s.y};
}

void PressFeel::onPointerDown() {
  const ButtonPart* button = object().button();
  if (button && !button->interactable) return;
  pressed_ = true;
  press();
}

void PressFeel::onPointerUp(ScreenObject*) {
  if (!pressed_) return;
  pressed_ = false;
  release();
}

void PressFeel::press() {
  if (Settings::device.vibration) vibration::vibrate(kTick);
  targetScale = {sc.x == -1.0f ? -1.0f : 1.0f, 1.0f};
  ButtonScale::scaleButton(object(), sc, {sc.x * 0.9f * targetScale.x, sc.y * 0.9f * targetScale.y}, "over");
}

void PressFeel::release() { ButtonScale::scaleButton(object(), sc, {1, 1}, "out"); }

}  // namespace rps
