#pragma once
// The rules card: in a few pictures and short lines, how a round goes and what beats what, the
// ten-second time bar, the five blows that win, the two modes and what a match costs and pays.
// It opens by itself on the menu until the player has closed it once (kept in the device
// settings file), and again from the settings panel. A tap anywhere on it, its cross or the
// back key closes it.
#include "platform/Scene.h"
#include "presentation/PanelPopIn.h"

namespace rps {

class RulesCard : public Component {
 public:
  // Set with the screen. The card's root is the object carrying this component; its second
  // child is the content that drops in.
  ScreenObject* panel = nullptr;  // the backdrop, faded in on opening

  void Init();
  void Hide();

  void created() override;

 private:
  // Stops the game when its screen was assembled without a reference this one needs.
  void checkWiring() const;
  PanelPopIn popIn;
};

}  // namespace rps
