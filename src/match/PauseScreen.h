#pragma once
// The pause overlay of the match screen: a backdrop that fades in over the match and catches
// every press, and a menu panel (resume, home, replay) that drops in from above the screen.
// It does not stop the game clock: in the two-player match nothing advances without a press.
#include "platform/Scene.h"

namespace rps {

class PauseScreen : public Component {
 public:
  // The menu panel: the overlay's first child, taken when the screen is created.
  ScreenObject* menuHolder = nullptr;

  // Shows the overlay; the panel drops in once the backdrop has faded in.
  void showPauseScreen();
  // Hides the overlay at once and parks the panel above the screen, stopping it where it is.
  void ResetPosition();

  void created() override;

 private:
  void ShowButtons();

  float backdropAlpha = 1;
};

}  // namespace rps
