#pragma once
// A keyboard key that presses and releases its button, exactly as a tap on it would.
#include "platform/Input.h"
#include "platform/Scene.h"

namespace rps {

class KeyShortcut : public Component {
 public:
  explicit KeyShortcut(Key key) : key_(key) {}
  void update() override;

  // Presses and releases the button as a tap would, where a finger could reach it (not under
  // an overlay); false when it could not.
  static bool pressAsTap(ScreenObject& button);

 private:
  Key key_;
};

}  // namespace rps
