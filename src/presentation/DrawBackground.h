#pragma once
// Fills an interface element with a two-colour vertical gradient from a 1 x 2 texture.
#include "platform/Scene.h"

namespace rps {

class DrawBackground : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& bg;
  };
  explicit DrawBackground(const References& references) : bg(&references.bg) {}

  ScreenObject* bg = nullptr;  // a raw-image element
  float reach = 0;             // world units it reaches past the view on every side
  TextureRef backgroundTexture;

  // color1 becomes the bottom pixel, color2 the top one.
  void SetColor(Color color1, Color color2);
  void start() override;
  void screenResized() override { fitToScreen(); }

 private:
  void fitToScreen();
};

}  // namespace rps
