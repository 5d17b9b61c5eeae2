#pragma once
// The beat of a window's frames where the display does not pace them (no vertical sync): frame k
// starts k periods after the first, so frames come at the rate asked for on average however the
// sleep between them rounds. A frame that runs late starts the next at once; one that stalls
// for longer than a period moves the beat rather than rushing frames to catch up.
namespace rps {

class FramePacer {
 public:
  explicit FramePacer(double periodSeconds) : period_(periodSeconds) {}
  // How long to wait, a frame having ended at `now` (seconds on any steady clock), before the
  // next one starts.
  double waitAfterFrame(double now);

 private:
  double period_;
  double nextStart_ = 0;
  bool started_ = false;
};

}  // namespace rps
