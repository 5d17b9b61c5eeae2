#pragma once
// The guest login: a generated name ("GUEST" or, on Turkish devices, "MISAFIR", followed by a
// number from 1000 to 8999) goes into the save record and Settings, then the welcome screen
// opens after the loading overlay has shown for 2 s.
#include <string>

#include "platform/Scene.h"

namespace rps {

class LoginAsGuest : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& loadingCanvas;
  };
  explicit LoginAsGuest(const References& references) : loadingCanvas(&references.loadingCanvas) {}

  ScreenObject* loadingCanvas = nullptr;

  static constexpr int kFirstNumber = 1000;
  static constexpr int kLastNumber = 8999;
  static constexpr float kWaitSeconds = 2.0f;

  // The guest login button.
  void PlayerLoginAsGuest();
  // A guest number, uniform from kFirstNumber to kLastNumber, both included.
  static int drawGuestNumber();

 private:
  void GO();
};

}  // namespace rps
