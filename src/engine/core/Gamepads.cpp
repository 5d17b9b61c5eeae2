/*
 * Turns queued pad events into per-frame state. The queueing calls drop slots out of range and the
 * Count button before either can index an array. Each dispatch clears the last frame's edges,
 * replays the queue in order and empties it.
 */
#include "engine/core/Gamepads.h"

namespace rps {

void Gamepads::queueConnected(int slot, bool connected) {
  if (valid(slot)) queue_.push_back({slot, -1, connected});
}

void Gamepads::queueButton(int slot, PadButton button, bool down) {
  if (valid(slot) && button != PadButton::Count) queue_.push_back({slot, static_cast<int>(button), down});
}

void Gamepads::dispatch() {
  for (Pad& pad : pads_) {
    pad.pressed.fill(false);
    pad.released.fill(false);
  }
  for (const Event& e : queue_) {
    Pad& pad = pads_[e.slot];
    if (e.button < 0) {
      // An unplugged pad lets go of what it held.
      pad = Pad{};
      pad.connected = e.on;
      continue;
    }
    // Edges come from comparing with the held state, so a repeated down gives no second press,
    // while a down and an up within one frame set both pressed and released.
    bool& held = pad.held[e.button];
    if (e.on && !held) pad.pressed[e.button] = true;
    if (!e.on && held) pad.released[e.button] = true;
    held = e.on;
  }
  queue_.clear();
}

bool Gamepads::pressed(int slot, PadButton button) const {
  return valid(slot) && button != PadButton::Count && pads_[slot].pressed[static_cast<int>(button)];
}

bool Gamepads::released(int slot, PadButton button) const {
  return valid(slot) && button != PadButton::Count && pads_[slot].released[static_cast<int>(button)];
}

bool Gamepads::held(int slot, PadButton button) const {
  return valid(slot) && button != PadButton::Count && pads_[slot].held[static_cast<int>(button)];
}

std::vector<int> Gamepads::connected() const {
  std::vector<int> slots;
  for (int i = 0; i < kMaxPads; ++i)
    if (pads_[i].connected) slots.push_back(i);
  return slots;
}

}  // namespace rps
