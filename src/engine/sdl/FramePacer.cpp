#include "engine/sdl/FramePacer.h"

namespace rps {

double FramePacer::waitAfterFrame(double now) {
  if (!started_) {
    started_ = true;
    nextStart_ = now;
  }
  nextStart_ += period_;
  if (now > nextStart_ + period_) nextStart_ = now;  // stalled: a new beat from here
  return now < nextStart_ ? nextStart_ - now : 0;
}

}  // namespace rps
