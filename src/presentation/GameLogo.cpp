/*
 * Swings the logo's scale on a sine, at most 0.05 either way, around the screen's aspect, which
 * start stores and a resize takes again.
 */
#include "presentation/GameLogo.h"

#include <cmath>

#include "presentation/GameResolution.h"

namespace rps {

void GameLogo::start() {
  GameResolution* res = GameResolution::live();
  float a = res ? res->deviceScreenAspect : 1.0f;
  object().setLocalScale({a, a, 0});
  scaleValue = {a, a};
}

void GameLogo::update() {
  aci += 0.025f;
  float pulse = 0.05f * std::sin(aci);
  object().setLocalScale({scaleValue.x + pulse, scaleValue.y + pulse, 0});
}

}  // namespace rps
