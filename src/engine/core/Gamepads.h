#pragma once
// The runtime's view of the game pads: plug and button events queued by a backend and taken in
// at the input stage of the next frame.
#include <array>
#include <vector>

#include "platform/Input.h"

namespace rps {

class Gamepads {
 public:
  void queueConnected(int slot, bool connected);
  void queueButton(int slot, PadButton button, bool down);
  // The input stage: this frame's presses and releases from the queue.
  void dispatch();

  bool pressed(int slot, PadButton button) const;
  bool released(int slot, PadButton button) const;
  bool held(int slot, PadButton button) const;
  std::vector<int> connected() const;

 private:
  static constexpr int kButtons = static_cast<int>(PadButton::Count);
  struct Event {
    int slot;
    int button;  // -1 for a plug event
    bool on;
  };
  struct Pad {
    bool connected = false;
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> pressed{};
    std::array<bool, kButtons> released{};
  };
  static bool valid(int slot) { return slot >= 0 && slot < kMaxPads; }

  std::vector<Event> queue_;
  std::array<Pad, kMaxPads> pads_{};
};

}  // namespace rps
