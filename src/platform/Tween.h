#pragma once
// Value animation: move, rotate, scale, fade and tint an object over a duration, with an
// easing, a delay, loops (restart or yoyo), "from" mode, per-loop and completion callbacks.
// A tween belongs to its object and ends with it; it runs on the game clock; a finished tween
// lands exactly on its end value. Start values are taken when the tween starts (after its
// delay), except in "from" mode, where the given value is set at once.
#include <functional>
#include <memory>

#include "platform/Math.h"

namespace rps {

class Component;
class ScreenObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InExpo, OutExpo, OutCirc, OutBounce, InOutSine };
enum class LoopType { Restart, Yoyo };

// Penner's easing of t in [0, 1]; OutBack uses the overshoot 1.70158.
float ease(Ease e, float t);

struct TweenState;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& setEase(Ease e);
  Tween& delay(float seconds);
  Tween& loops(int count, LoopType type = LoopType::Restart);
  // Sets the given value at once and animates back to the value the object had.
  Tween& from();
  // Callbacks belong to the component that gives them (they usually hold its `this`): the
  // tween is killed, where it stands, when that component goes.
  Tween& onStepComplete(Component& owner, std::function<void()> call);
  Tween& onComplete(Component& owner, std::function<void()> call);
  // Follow the unscaled clock instead of the game clock.
  Tween& unscaled();
  // Stops where it stands, without completing and without callbacks.
  void kill();
  bool active() const;

 private:
  std::shared_ptr<TweenState> state_;
};

namespace tween {
Tween move(ScreenObject& o, Vec3 world, float duration);
Tween moveX(ScreenObject& o, float worldX, float duration);
Tween moveY(ScreenObject& o, float worldY, float duration);
Tween moveLocalX(ScreenObject& o, float localX, float duration);
Tween moveLocalY(ScreenObject& o, float localY, float duration);
Tween rotateZ(ScreenObject& o, float worldDegrees, float duration);
Tween scale(ScreenObject& o, Vec3 localScale, float duration);
Tween scale(ScreenObject& o, float uniform, float duration);
// Opacity of the object's image (interface element) or else of its sprite's tint.
Tween fade(ScreenObject& o, float alpha, float duration);
Tween tint(ScreenObject& o, Color color, float duration);
// Stops every tween of `o` where it stands.
void killAll(ScreenObject& o);
int activeCount(const ScreenObject& o);
// Shakes the main camera's position, then puts it back exactly.
void shakeCamera(float duration, float strength, int vibrato, float randomness, bool fadeOut);
}  // namespace tween

}  // namespace rps
