#include "app/PresentTiming.h"

#include <algorithm>
#include <cstdio>

namespace rps {

void PresentTiming::presented() {
  const auto now = std::chrono::steady_clock::now();
  if (++frames_ == 2) std::fprintf(stderr, "rps: the second frame is presented\n");
  if (frames_ > 2) {
    const double gapMs = std::chrono::duration<double, std::milli>(now - last_).count();
    // Said as it happens, so that it stands among the log lines of what caused it.
    if (gapMs > kLongGapMs) std::fprintf(stderr, "rps: a gap of %.1f ms between two presented frames\n", gapMs);
    longestMs_ = std::max(longestMs_, gapMs);
  }
  last_ = now;
}

void PresentTiming::report() const {
  std::fprintf(stderr, "rps: %lld frames presented, the longest gap after the second %.1f ms\n", frames_, longestMs_);
}

}  // namespace rps
