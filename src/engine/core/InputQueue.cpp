#include "engine/core/InputQueue.h"

namespace rps {

void InputQueue::queuePointerDown(Vec2 pixel, bool synthetic) {
  pointerQueue_.push_back({PointerEvent::Kind::Down, pixel, synthetic});
}
void InputQueue::queuePointerUp(Vec2 pixel, bool synthetic) {
  pointerQueue_.push_back({PointerEvent::Kind::Up, pixel, synthetic});
}
void InputQueue::queuePointerUpOverNothing() { pointerQueue_.push_back({PointerEvent::Kind::UpOverNothing, {}}); }
void InputQueue::queueKey(Key key, bool down) { keyQueue_.push_back({key, down}); }

void InputQueue::dispatch(const HitTest& hitAt) {
  dispatchKeys();
  gamepads_.dispatch();

  // The queue is emptied before any handler runs, so events queued by a handler wait for the next
  // dispatch instead of changing the list being walked.
  auto events = std::move(pointerQueue_);
  pointerQueue_.clear();
  pointerUsed_ = false;
  for (const PointerEvent& e : events) {
    if (!e.synthetic) pointerUsed_ = true;
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        pointerDown(hitAt(e.pixel));
        break;
      case PointerEvent::Kind::Up:
        pointerUp(hitAt(e.pixel));
        break;
      case PointerEvent::Kind::UpOverNothing:
        pointerUp(nullptr);
        break;
    }
  }
}

void InputQueue::dispatchKeys() {
  keyPressed_.fill(false);
  // One press a frame: a key pressed after another in the same frame (Enter after an arrow)
  // waits for the next, so that each press is seen, in the order they came.
  bool pressedOne = false;
  std::size_t used = 0;
  for (; used < keyQueue_.size(); ++used) {
    const KeyEvent& k = keyQueue_[used];
    auto i = static_cast<int>(k.key);
    const bool press = k.down && !keyHeld_[i];
    if (press && pressedOne) break;
    if (press) keyPressed_[i] = pressedOne = true;
    keyHeld_[i] = k.down;
  }
  keyQueue_.erase(keyQueue_.begin(), keyQueue_.begin() + static_cast<std::ptrdiff_t>(used));
}

void InputQueue::forgetPressed() {
  pressedHandler_.reset();
  pressedButton_.reset();
}

void InputQueue::pointerDown(ScreenObject* hit) {
  forgetPressed();
  for (ScreenObject* o = hit; o; o = o->parent()) {
    if (!pressedButton_.lock() && o->button()) pressedButton_ = o->ref();
    for (const auto& c : o->components()) {
      if (dynamic_cast<PointerHandler*>(c.get())) {
        pressedHandler_ = c;
        break;
      }
    }
    // The climb ends at the first object with a handler, so a button further up than that is not
    // remembered.
    if (!pressedHandler_.expired()) break;
  }
  if (auto handler = pressedHandler_.lock(); handler && handler->active())
    dynamic_cast<PointerHandler*>(handler.get())->onPointerDown();
}

void InputQueue::pointerUp(ScreenObject* under) {
  // Locked for the whole call, so the button's object outlives whatever onPointerUp does; its
  // state is checked only after that call.
  auto handler = pressedHandler_.lock();
  auto button = pressedButton_.lock();
  forgetPressed();
  if (handler && handler->active() && !handler->object().destroyed())
    dynamic_cast<PointerHandler*>(handler.get())->onPointerUp(under);
  if (!button || button->destroyed() || !button->shown() || !button->button()->interactable) return;
  for (ScreenObject* o = under; o; o = o->parent())
    if (o == button.get()) {
      if (button->button()->onClick) button->button()->onClick();
      return;
    }
}

}  // namespace rps
