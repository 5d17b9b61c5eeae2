/*
 * Subtracts each frame's turn from the rotation; fmod keeps the angle within one full turn.
 */
#include "signin/LoadingSpinner.h"

#include <cmath>

#include "platform/Time.h"

namespace rps {

void LoadingSpinner::update() {
  float turned = object().localRotation() - degreesPerSecond * Time::unscaledDeltaTime();
  object().setLocalRotation(std::fmod(turned, 360.0f));
}

}  // namespace rps
