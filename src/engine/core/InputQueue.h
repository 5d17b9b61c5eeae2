#pragma once
// Pointer and key events queued between frames and dispatched in the frame's input stage: a
// press goes to the nearest pointer handler at or above the object under it, its release to
// that same handler, and a button clicks when released over itself.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Gamepads.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace rps {

class InputQueue {
 public:
  // The topmost object that catches the pointer at a screen pixel, or none.
  using HitTest = std::function<ScreenObject*(Vec2 pixel)>;

  // Positions in screen pixels. A synthetic press (a key or pad standing in for a finger)
  // does not count as pointer use.
  void queuePointerDown(Vec2 pixel, bool synthetic = false);
  void queuePointerUp(Vec2 pixel, bool synthetic = false);
  void queuePointerUpOverNothing();
  void queueKey(Key key, bool down);

  // Keys first, then the pads, then the pointer events in the order they came.
  void dispatch(const HitTest& hitAt);
  // The press in progress ends without a release (its screen went).
  void forgetPressed();

  // Keys as seen in this frame.
  bool keyPressed(Key key) const { return keyPressed_[static_cast<int>(key)]; }
  bool keyHeld(Key key) const { return keyHeld_[static_cast<int>(key)]; }
  // A real finger or mouse press or release was dispatched in this frame.
  bool pointerUsed() const { return pointerUsed_; }
  Gamepads& gamepads() { return gamepads_; }

 private:
  struct PointerEvent {
    enum class Kind { Down, Up, UpOverNothing } kind = Kind::Down;
    Vec2 pixel;
    bool synthetic = false;
  };
  struct KeyEvent {
    Key key;
    bool down;
  };

  void dispatchKeys();
  void pointerDown(ScreenObject* hit);
  void pointerUp(ScreenObject* under);

  std::vector<PointerEvent> pointerQueue_;
  std::vector<KeyEvent> keyQueue_;
  std::array<bool, static_cast<int>(Key::Count)> keyPressed_{};
  std::array<bool, static_cast<int>(Key::Count)> keyHeld_{};
  bool pointerUsed_ = false;
  Gamepads gamepads_;
  std::weak_ptr<Component> pressedHandler_;
  ObjectRef pressedButton_;
};

}  // namespace rps
