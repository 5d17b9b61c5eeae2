#pragma once
// A pointer handler that counts what reaches it, for tests of what presses buttons.
#include "platform/Scene.h"

namespace rps::testing {

class CountingHandler : public Component, public PointerHandler {
 public:
  void onPointerDown() override { ++presses; }
  void onPointerUp(ScreenObject* under) override {
    ++releases;
    releasedOver = under;
  }
  int presses = 0;
  int releases = 0;
  ScreenObject* releasedOver = nullptr;
};

}  // namespace rps::testing
