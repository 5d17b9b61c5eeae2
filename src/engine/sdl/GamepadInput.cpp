#include "engine/sdl/GamepadInput.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "platform/Log.h"

namespace rps {

std::optional<PadButton> padButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    // Shoulder buttons, sticks and the like end here, and button() then drops the event.
    default:
      return std::nullopt;
  }
}

GamepadInput::GamepadInput() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) log::warning(std::string("Game pads cannot be used: ") + SDL_GetError());
}

GamepadInput::~GamepadInput() {
  // Pads are closed while the subsystem still runs, since quitting it may shut SDL's controller
  // support down.
  for (SDL_GameController*& pad : pads_)
    if (pad) SDL_GameControllerClose(std::exchange(pad, nullptr));
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int GamepadInput::slotOf(SDL_JoystickID instance) const {
  for (int i = 0; i < kMaxPads; ++i)
    if (pads_[i] && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[i])) == instance) return i;
  return -1;
}

void GamepadInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index; for the others it is an instance id, so the two
      // must not be mixed.
      plugged(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      unplugged(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default:
      break;
  }
}

void GamepadInput::plugged(int deviceIndex) {
  if (slotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
  auto free = std::find(pads_.begin(), pads_.end(), nullptr);
  if (free == pads_.end()) {
    log::warning("A game pad is plugged in, but " + std::to_string(kMaxPads) + " are in use already");
    return;
  }
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    log::warning(std::string("A game pad cannot be opened: ") + SDL_GetError());
    return;
  }
  *free = pad;
  const int slot = static_cast<int>(free - pads_.begin());
  const char* name = SDL_GameControllerName(pad);
  log::info("Game pad " + std::to_string(slot + 1) + " plugged in: " + (name ? name : "unnamed"));
  Runtime::get().input().gamepads().queueConnected(slot, true);
}

void GamepadInput::unplugged(SDL_JoystickID instance) {
  const int slot = slotOf(instance);
  if (slot < 0) return;
  SDL_GameControllerClose(std::exchange(pads_[slot], nullptr));
  log::info("Game pad " + std::to_string(slot + 1) + " unplugged");
  Runtime::get().input().gamepads().queueConnected(slot, false);
}

void GamepadInput::button(SDL_JoystickID instance, Uint8 sdlButton, bool down) {
  const int slot = slotOf(instance);
  auto game = padButton(static_cast<SDL_GameControllerButton>(sdlButton));
  if (slot < 0 || !game) return;
  Runtime& runtime = Runtime::get();
  runtime.input().gamepads().queueButton(slot, *game, down);
  if (*game == PadButton::B || *game == PadButton::Back) runtime.input().queueKey(Key::Back, down);
}

void GamepadInput::vibrate(float seconds) {
  // 0.25 gives 250 ms and 5 gives 2000; a negative time becomes 0 before the cast to unsigned.
  const auto ms = static_cast<Uint32>(std::clamp(seconds, 0.0f, 2.0f) * 1000.0f);
  for (SDL_GameController* pad : pads_)
    if (pad && SDL_GameControllerHasRumble(pad)) SDL_GameControllerRumble(pad, 0xC000, 0xC000, ms);
}

}  // namespace rps
