#pragma once
// Turns the loading overlay's spinner clockwise. It steps on the unscaled clock, so it keeps
// turning while the game clock is stopped.
#include "platform/Scene.h"

namespace rps {

class LoadingSpinner : public Component {
 public:
  float degreesPerSecond = 300;

  void update() override;
};

}  // namespace rps
