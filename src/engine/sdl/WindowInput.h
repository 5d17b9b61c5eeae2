#pragma once
// Turns SDL's input events into the runtime's input queue: the left mouse button and the
// first finger on the screen are the pointer, in window pixels; a few keys are the game's keys.
#include <SDL_events.h>

#include <optional>

#include "platform/Input.h"
#include "platform/Math.h"

namespace rps {

// The game's key for a key of the keyboard (Escape and Android's back key are Key::Back).
std::optional<Key> gameKey(SDL_Keycode key);

class WindowInput {
 public:
  // windowSize: the window's size in pixels, which touch positions (0..1) are scaled to.
  explicit WindowInput(Vec2 windowSize) : windowSize_(windowSize) {}

  // Queues what the event means to the game; false when it asks the program to end.
  bool handle(const SDL_Event& event);

 private:
  Vec2 fingerPixel(const SDL_TouchFingerEvent& finger) const;

  Vec2 windowSize_;
  std::optional<SDL_FingerID> pointerFinger_;
};

}  // namespace rps
