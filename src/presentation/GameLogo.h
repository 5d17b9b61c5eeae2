#pragma once
// Makes the logo pulse gently; steps per frame, not on the game clock.
#include "platform/Math.h"
#include "platform/Scene.h"

namespace rps {

class GameLogo : public Component {
 public:
  Vec2 scaleValue;
  float aci = 0;

  void start() override;
  void update() override;
  void screenResized() override { start(); }
};

}  // namespace rps
