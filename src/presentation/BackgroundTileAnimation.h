#pragma once
// Scrolls a picture endlessly to the left with two copies of it.
#include "platform/Scene.h"

namespace rps {

class BackgroundTileAnimation : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& gameHolder;
    ScreenObject& backgroundSprite;
  };
  explicit BackgroundTileAnimation(const References& references)
      : gameHolder(&references.gameHolder), backgroundSprite(&references.backgroundSprite) {}

  ScreenObject* gameHolder = nullptr;
  ScreenObject* backgroundSprite = nullptr;  // template of one tile
  ScreenObject* bg1 = nullptr;
  ScreenObject* bg2 = nullptr;
  float backgroundSpeed = 1;

  void start() override;
  void update() override;
  void screenResized() override;

 private:
  void fitToScreen();
};

}  // namespace rps
