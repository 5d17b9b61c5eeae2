#pragma once
// The events a stand-in SDK raises, delivered as the real SDKs call back: on a later frame
// than the call that raised them, in the order they were raised.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Time.h"

namespace rps {

class StandInEvents {
 public:
  void post(std::function<void()> call) { pending_.push_back({Time::frameCount(), std::move(call)}); }

  // Runs the events raised before the current frame; one raised meanwhile waits for the next.
  // The calls run from a list of their own, so a call may end the stand-in that owns this.
  void deliverDue() {
    const int64_t frame = Time::frameCount();
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
      if (p.postedInFrame >= frame) return false;
      due.push_back(std::move(p));
      return true;
    });
    for (auto& p : due) p.call();
  }

 private:
  struct Pending {
    int64_t postedInFrame;
    std::function<void()> call;
  };
  std::vector<Pending> pending_;
};

}  // namespace rps
