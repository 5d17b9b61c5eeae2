#pragma once
// --timing in a window: the cold start ends when the second frame is on the screen (the first
// shows the screen, the second that it runs); from there on the longest wait between two
// presented frames is kept, the hitch a player would see, and each gap of more than two frames
// is told as it happens. All go to stderr, not to the log.
#include <chrono>

namespace rps {

class PresentTiming {
 public:
  // Two frames at 60 a second.
  static constexpr double kLongGapMs = 33.4;
  // Called after each present.
  void presented();
  // The frames presented and the longest gap.
  void report() const;

 private:
  long long frames_ = 0;
  double longestMs_ = 0;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace rps
