#pragma once
// Game pads through SDL's game controller API: pads plugged in (also while the game runs) take
// the lowest free slot, their buttons go to the runtime's pad input, and their B and Back
// buttons are the platform's back key as well. It is also the desktop's vibrator: a buzz
// rumbles every plugged-in pad that can.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <optional>

#include "platform/Input.h"
#include "platform/Vibration.h"

namespace rps {

// The game's pad button for one of SDL's, if the game uses it.
std::optional<PadButton> padButton(SDL_GameControllerButton button);

class GamepadInput : public vibration::Vibrator {
 public:
  // Starts SDL's game controller subsystem; `started()` tells whether it could.
  GamepadInput();
  ~GamepadInput() override;
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  bool started() const { return started_; }
  // Takes in a controller event; others are left alone.
  void handle(const SDL_Event& event);
  // The slot of the pad with that SDL instance id, or -1.
  int slotOf(SDL_JoystickID instance) const;

  void vibrate(float seconds) override;

 private:
  void plugged(int deviceIndex);
  void unplugged(SDL_JoystickID instance);
  void button(SDL_JoystickID instance, Uint8 sdlButton, bool down);

  bool started_ = false;
  std::array<SDL_GameController*, kMaxPads> pads_{};
};

}  // namespace rps
