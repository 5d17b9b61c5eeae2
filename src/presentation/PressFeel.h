#pragma once
// The pressed look of a button: it shrinks to 90 % of its own scale while pressed (a mirrored
// button stays mirrored) and springs back when released, each in 0.3 s. Ordinary buttons carry
// it as it is, without a sound or an action (their own click does those), and a disabled one
// does not move; the tagged buttons' handler (MouseDown) adds the click sound and the action.
// With vibration on, a press is felt as a light tick.
#include "platform/Math.h"
#include "platform/Scene.h"

namespace rps {

class PressFeel : public Component, public PointerHandler {
 public:
  static constexpr float kTick = 0.015f;  // the press's tick of vibration, in seconds

  void created() override;
  void onPointerDown() override;
  void onPointerUp(ScreenObject* underPointer) override;

 protected:
  void press();
  void release();

  Vec2 sc;           // the object's own scale, captured once when the handler is created
  Vec2 targetScale;  // the factor used on press, recomputed at every press

 private:
  bool pressed_ = false;
};

}  // namespace rps
