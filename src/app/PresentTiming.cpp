#include "app/PresentTiming.h"

#include <algorithm>
#include <cstdio>

namespace rps {

void PresentTiming::presented() {
  const auto now = std::chrono::steady_clock::now();
  if (++frames_ == 2) std::fprintf(stderr, "rps: the second frame is presented\n");
  if (frames_ > 2) longestMs_ = std::max(longestMs_, std::chrono::duration<double, std::milli>(now - last_).count());
  last_ = now;
}

void PresentTiming::report() const {
  std::fprintf(stderr, "rps: %lld frames presented, the longest gap after the second %.1f ms\n", frames_, longestMs_);
}

}  // namespace rps
