#pragma once
// One side's health bar: the horizontal scale of a green mask glides towards a target width
// that every blow lowers by Settings::healthScaleStep local scale units.
#include "platform/Scene.h"

namespace rps {

class HealthBar : public Component {
 public:
  ScreenObject* greenMask = nullptr;

  void getDemage();
  float targetScale() const { return maskCurrentScale * step; }

  void start() override;
  void screenResized() override;
  void update() override;

 private:
  float step = 1;
  float maskCurrentScale = 0;
};

}  // namespace rps
