#pragma once
// The window of the search panel's scrolling column. The engine draws no clipping, so the
// pictures of the column are faded by where they stand: fully shown inside the window, gone
// once they would spill past the frame. A band drawn over the column above the window hides
// what rises out of it, so only the bottom edge needs the fade.
#include "platform/Scene.h"

namespace rps {

class ColumnFade : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& holder;
  };
  explicit ColumnFade(const References& references) : holder(&references.holder) {}

  ScreenObject* holder = nullptr;  // the column; every child is one picture
  float pictureHalfHeight = 50;    // layout units of a picture (with its frame) above its pivot
  float spill = 15;                // how far past the window's edge the frame still covers
  float fadeLength = 80;           // layout units over which a picture fades out

  void update() override;

  // The opacity of a picture whose pivot stands at `y` in the window's own layout units
  // (0 at the window's middle), in a window `height` high.
  float alphaAt(float y, float height) const;
};

}  // namespace rps
