#pragma once
// Turns SDL's input events into the runtime's input queue: the left mouse button and the
// first finger on the screen are the pointer, in the screen's pixels; a few keys are the game's
// keys.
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
  // The screen after a change of size: its drawable pixels, and how many of them make one of
  // the window's points, the unit of mouse positions (more than 1 on a high-density display).
  void setScreen(Vec2 pixels, Vec2 pixelsPerPoint) {
    windowSize_ = pixels;
    pixelsPerPoint_ = pixelsPerPoint;
  }

  // Queues what the event means to the game; false when it asks the program to end.
  bool handle(const SDL_Event& event);

 private:
  Vec2 fingerPixel(const SDL_TouchFingerEvent& finger) const;

  Vec2 windowSize_;
  Vec2 pixelsPerPoint_{1, 1};
  std::optional<SDL_FingerID> pointerFinger_;
};

}  // namespace rps
