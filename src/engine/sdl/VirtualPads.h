#pragma once
// Game pads for runs without hardware: SDL virtual joysticks that SDL maps as game controllers,
// attached on first use, whose buttons the headless driver presses. Their events travel the
// same way as a real pad's, through GamepadInput.
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/GamepadInput.h"

namespace rps {

class VirtualPads {
 public:
  VirtualPads() = default;
  ~VirtualPads();
  VirtualPads(const VirtualPads&) = delete;
  VirtualPads& operator=(const VirtualPads&) = delete;

  // Sets button `name` (a, b, x, y, start, back, up, down, left, right) of pad `number`
  // (1 for the first pad), attaching pads up to that number first; false with `error` when
  // the name or number is unknown or SDL refuses.
  bool set(int number, const std::string& name, bool down, std::string& error);

 private:
  bool attachUpTo(int number, std::string& error);
  // Hands SDL's pending controller events to the pad input.
  void pump();

  std::unique_ptr<GamepadInput> input_;
  std::vector<SDL_Joystick*> joysticks_;
  std::vector<int> deviceIndices_;
};

}  // namespace rps
