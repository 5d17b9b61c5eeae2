#pragma once
// The value animations that are running; each frame moves them by the clock they follow.
#include <memory>
#include <vector>

#include "engine/core/FrameClock.h"

namespace rps {

struct TweenState;

class TweenRunner {
 public:
  explicit TweenRunner(const FrameClock& clock) : clock_(clock) {}

  void add(std::shared_ptr<TweenState> tween);
  std::vector<std::shared_ptr<TweenState>>& tweens() { return tweens_; }

  // Moves every tween made before this frame by this frame's game or unscaled seconds. A tween
  // whose target or callback owner has gone is killed; killed and finished tweens are dropped.
  void run();
  // Drops the tweens whose target or callback owner has gone.
  void dropOrphans();

 private:
  const FrameClock& clock_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace rps
