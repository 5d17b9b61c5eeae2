#include "engine/core/TweenRunner.h"

#include "engine/core/TweenEngine.h"

namespace rps {

void TweenRunner::add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }

void TweenRunner::run() {
  // Callbacks may add tweens; those start moving from the next frame.
  std::vector<std::shared_ptr<TweenState>> current = tweens_;
  for (const auto& t : current) {
    if (t->killed || t->finished || t->createdFrame == clock_.frameCount()) continue;
    if (!t->targetsCamera) {
      auto target = t->target.lock();
      if (!target || target->destroyed()) {
        t->killed = true;
        continue;
      }
    }
    // Callbacks hold their maker's `this`: the tween goes with the component that made it.
    if (t->hasCallbackOwner) {
      auto owner = t->callbackOwner.lock();
      if (!owner || owner->object().destroyed()) {
        t->killed = true;
        continue;
      }
    }
    advanceTween(*t, t->unscaled ? clock_.unscaledDeltaTime() : clock_.deltaTime());
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->killed || t->finished; });
}

void TweenRunner::dropOrphans() {
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) {
    return (!t->targetsCamera && t->target.expired()) || (t->hasCallbackOwner && t->callbackOwner.expired());
  });
}

}  // namespace rps
