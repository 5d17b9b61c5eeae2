/*
 * Eases the mask's x scale towards its full width times a remaining fraction; start() must read
 * that width before getDemage() divides by it.
 */
#include "match/HealthBar.h"

#include <algorithm>

#include "platform/Time.h"
#include "presentation/GameResolution.h"
#include "shared/Settings.h"

namespace rps {

void HealthBar::start() {
  screenResized();
  if (greenMask) maskCurrentScale = greenMask->localScale().x;
}

void HealthBar::screenResized() {
  GameResolution* res = GameResolution::live();
  float a = res ? res->deviceScreenAspect : 1.0f;
  object().setLocalScale({a, a, 0});
}

void HealthBar::getDemage() { step -= static_cast<float>(Settings::healthScaleStep) / maskCurrentScale; }

void HealthBar::update() {
  if (!greenMask) return;
  Vec3 s = greenMask->localScale();
  // Capping the factor at 1 makes a slow frame land on the target: 0.5 s gives 2, cut to 1.
  float t = std::clamp(Time::deltaTime() * 4.0f, 0.0f, 1.0f);
  greenMask->setLocalScale({s.x + (maskCurrentScale * step - s.x) * t, s.y, 0});
}

}  // namespace rps
