#pragma once
// The process-wide hooks one run of the game installs (the web client, the social and advert
// SDKs, the OS host, the vibrator) and the end of its runtime, in one place: `end` undoes them
// newest first, so the order they go in is the reverse of the order they came in. The hooked
// objects are declared after this scope and live until `end`; the destructor ends a run that
// did not (an early return).
#include <functional>
#include <utility>
#include <vector>

namespace rps {

class RunHooks {
 public:
  RunHooks() = default;
  ~RunHooks() { end(); }
  RunHooks(const RunHooks&) = delete;
  RunHooks& operator=(const RunHooks&) = delete;

  // Installs `hooked` with `set`; `end` sets none again.
  template <class Hook, class Hooked>
  void install(void (*set)(Hook*), Hooked* hooked) {
    set(hooked);
    atEnd([set] { set(nullptr); });
  }
  // Something `end` does at this place of the order.
  void atEnd(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

  void end() {
    while (!undo_.empty()) {
      std::function<void()> undo = std::move(undo_.back());
      undo_.pop_back();
      undo();
    }
  }

 private:
  std::vector<std::function<void()>> undo_;
};

}  // namespace rps
