#include "engine/sdl/WindowInput.h"

#include "engine/core/Runtime.h"

namespace rps {

// A key without a meaning in the game gives nullopt, and handle() then queues nothing.
std::optional<Key> gameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    case SDLK_j:
      return Key::J;
    case SDLK_k:
      return Key::K;
    case SDLK_l:
      return Key::L;
    case SDLK_UP:
      return Key::Up;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

// A touch at (0.5, 0.25) on a screen of 1080 x 1920 pixels gives (540, 480).
Vec2 WindowInput::fingerPixel(const SDL_TouchFingerEvent& finger) const {
  return {finger.x * windowSize_.x, finger.y * windowSize_.y};
}

bool WindowInput::handle(const SDL_Event& event) {
  Runtime& runtime = Runtime::get();
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      return event.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key's repeats are not new presses.
      if (event.key.repeat) return true;
      if (auto key = gameKey(event.key.keysym.sym)) runtime.input().queueKey(*key, event.type == SDL_KEYDOWN);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches come as finger events; SDL's mouse copies of them would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      Vec2 at{event.button.x * pixelsPerPoint_.x, event.button.y * pixelsPerPoint_.y};
      if (event.type == SDL_MOUSEBUTTONDOWN)
        runtime.input().queuePointerDown(at);
      else
        runtime.input().queuePointerUp(at);
      return true;
    }
    case SDL_FINGERDOWN:
      // The first finger is the pointer until it lifts; others are not followed.
      if (pointerFinger_) return true;
      pointerFinger_ = event.tfinger.fingerId;
      runtime.input().queuePointerDown(fingerPixel(event.tfinger));
      return true;
    case SDL_FINGERUP:
      if (pointerFinger_ != event.tfinger.fingerId) return true;
      pointerFinger_.reset();
      runtime.input().queuePointerUp(fingerPixel(event.tfinger));
      return true;
    default:
      return true;
  }
}

}  // namespace rps
