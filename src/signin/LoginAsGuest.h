#pragma once
// The guest login: a generated name ("GUEST" or, on Turkish devices, "MISAFIR", followed by a
// number from 1000 to 8999) goes into the save record and Settings, then the welcome screen
// opens after the loading overlay has shown for 2 s.
#include <string>

#include "platform/Scene.h"

namespace rps {

class LoginAsGuest : public Component {
 public:
  ScreenObject* loadingCanvas = nullptr;

  static constexpr int kFirstNumber = 1000;
  static constexpr int kLastNumber = 8999;
  static constexpr float kWaitSeconds = 2.0f;

  void created() override;
  // The guest login button.
  void PlayerLoginAsGuest();
  // A guest number, uniform from kFirstNumber to kLastNumber, both included.
  static int drawGuestNumber();

 private:
  // Stops the game when its screen was assembled without a reference this one needs.
  void checkWiring() const;
  void GO();
};

}  // namespace rps
