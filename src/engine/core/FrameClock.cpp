/*
 * Clamps the frame's length first, so the game step and both running totals derive from it.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>

namespace rps {

void FrameClock::advance(float unscaledSeconds) {
  unscaledDt_ = std::clamp(unscaledSeconds, 0.0f, kMaxFrameSeconds);
  dt_ = frozen_ ? 0.0f : unscaledDt_ * rate_;
  unscaledTime_ += unscaledDt_;
  gameTime_ += dt_;
  ++frame_;
}

}  // namespace rps
