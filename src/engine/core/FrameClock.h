#pragma once
// The game clock and the unscaled clock, advanced once a frame by the runtime.
#include <cstdint>

namespace rps {

class FrameClock {
 public:
  // The longest frame the clocks count: a stall, a debugger break or a return from the
  // background moves the game by at most this much.
  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

  // Counts one frame of `unscaledSeconds` (negative counts as 0, more than kMaxFrameSeconds as
  // kMaxFrameSeconds). The game clock moves by that times the rate, and not at all while frozen.
  void advance(float unscaledSeconds);

  float deltaTime() const { return dt_; }
  float unscaledDeltaTime() const { return unscaledDt_; }
  double gameTime() const { return gameTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float rate() const { return rate_; }
  void setRate(float rate) { rate_ = rate; }
  int64_t frameCount() const { return frame_; }
  // A frozen clock keeps its rate for when it thaws.
  void setFrozen(bool frozen) { frozen_ = frozen; }
  bool frozen() const { return frozen_; }

 private:
  float rate_ = 1;
  bool frozen_ = false;
  float dt_ = 0, unscaledDt_ = 0;
  double gameTime_ = 0, unscaledTime_ = 0;
  int64_t frame_ = 0;
};

}  // namespace rps
