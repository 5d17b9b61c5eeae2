/*
 * Plays game pads in software, so that a button press made in code reaches the game as a
 * controller event. A call to set() checks its arguments, attaches the pads still lacking, writes
 * the button state into SDL's virtual joystick and then pumps, which turns that state into events
 * for GamepadInput. The opened joysticks and their device indices are kept in step, and pad N sits
 * at position N - 1.
 */
#include "engine/sdl/VirtualPads.h"

#include <SDL.h>

#include <map>

namespace rps {
namespace {

const std::map<std::string, SDL_GameControllerButton>& buttonNames() {
  static const std::map<std::string, SDL_GameControllerButton> names = {
      {"a", SDL_CONTROLLER_BUTTON_A},
      {"b", SDL_CONTROLLER_BUTTON_B},
      {"x", SDL_CONTROLLER_BUTTON_X},
      {"y", SDL_CONTROLLER_BUTTON_Y},
      {"start", SDL_CONTROLLER_BUTTON_START},
      {"back", SDL_CONTROLLER_BUTTON_BACK},
      {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
      {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
  };
  return names;
}

}  // namespace

VirtualPads::~VirtualPads() {
  // Each joystick is closed before its device is detached, and the pad input goes only after both.
  for (SDL_Joystick* j : joysticks_) SDL_JoystickClose(j);
  // Device indices move down as pads go, so the last one goes first.
  for (auto index = deviceIndices_.rbegin(); index != deviceIndices_.rend(); ++index) SDL_JoystickDetachVirtual(*index);
  input_.reset();
}

bool VirtualPads::attachUpTo(int number, std::string& error) {
  // The pad input is made on first use, and a failed start is reported again on each later call.
  if (!input_) input_ = std::make_unique<GamepadInput>();
  if (!input_->started()) {
    error = std::string("game pads cannot start: ") + SDL_GetError();
    return false;
  }
  // Pads already attached are kept: with one pad open, a request for pad 3 adds two, and a request
  // for pad 1 adds none.
  while (static_cast<int>(joysticks_.size()) < number) {
    // A virtual pad with one button per game controller button and no axes in use: SDL maps
    // it as a game controller in its own button order.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
    if (!joystick) {
      error = std::string("a virtual pad cannot be attached: ") + SDL_GetError();
      return false;
    }
    deviceIndices_.push_back(index);
    joysticks_.push_back(joystick);
    // Pumping after each attachment lets the pad input hear of the new device before a button on
    // it changes.
    pump();
  }
  return true;
}

// Needs input_ to exist, which attachUpTo sees to. It empties the whole SDL queue, so events of
// other kinds are taken off it too.
void VirtualPads::pump() {
  SDL_GameControllerUpdate();
  SDL_Event event;
  while (SDL_PollEvent(&event)) input_->handle(event);
}

bool VirtualPads::set(int number, const std::string& name, bool down, std::string& error) {
  auto button = buttonNames().find(name);
  if (button == buttonNames().end()) {
    error = "unknown pad button \"" + name + "\" (a, b, x, y, start, back, up, down, left, right)";
    return false;
  }
  // Checked before anything is attached, so a bad number leaves the pads as they were.
  if (number < 1 || number > kMaxPads) {
    error = "pad numbers go from 1 to " + std::to_string(kMaxPads);
    return false;
  }
  if (!attachUpTo(number, error)) return false;
  SDL_JoystickSetVirtualButton(joysticks_[static_cast<std::size_t>(number - 1)], button->second, down ? 1 : 0);
  pump();
  return true;
}

}  // namespace rps
