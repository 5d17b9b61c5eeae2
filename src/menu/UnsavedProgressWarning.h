#pragma once
// Tells the player, once a session, in their language, that their progress is not being saved
// (the data folder cannot be written, or another game owns it). It asks the save manager each
// frame and opens the screen's warning pop-up the first time the answer is yes; a screen
// without a pop-up (the sign-in screen) leaves the notice for the next one that has one.
#include <string>

#include "platform/Scene.h"

namespace rps {

class UnsavedProgressWarning : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& warningCanvas;
  };
  explicit UnsavedProgressWarning(const References& references) : warningCanvas(&references.warningCanvas) {}

  // Set with the screen: the object carrying the screen's WarningCanvas.
  ScreenObject* warningCanvas = nullptr;

  static std::string text();

  void update() override;
};

}  // namespace rps
