#pragma once
// Scrolls a picture endlessly to the left with two copies of it.
#include "platform/Scene.h"

namespace rps {

class BackgroundTileAnimation : public Component {
 public:
  ScreenObject* gameHolder = nullptr;
  ScreenObject* backgroundSprite = nullptr;  // template of one tile
  ScreenObject* bg1 = nullptr;
  ScreenObject* bg2 = nullptr;
  float backgroundSpeed = 1;

  void created() override;
  void start() override;
  void update() override;
  void screenResized() override;

 private:
  // Stops the game when its screen was assembled without a reference this one needs.
  void checkWiring() const;
  void fitToScreen();
};

}  // namespace rps
