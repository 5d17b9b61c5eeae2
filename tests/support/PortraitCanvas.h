#pragma once
// A fresh runtime with one root canvas of a 9:16 screen (562.5 x 1000 layout units, one
// hundredth of a world unit each), for tests that lay out a few buttons by hand.
#include "engine/core/Runtime.h"
#include "platform/Scene.h"

namespace rps::testing {

inline ScreenObject& freshPortraitCanvas() {
  Runtime::reset();
  ScreenObject& canvas = ScreenObject::create("canvas");
  canvas.addRect().size = {562.5f, 1000};
  canvas.setLocalScale({0.01f, 0.01f, 1});
  return canvas;
}

}  // namespace rps::testing
