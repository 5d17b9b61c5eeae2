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
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& panel;
  };
  explicit RulesCard(const References& references) : panel(&references.panel) {}

  // Set with the screen. The card's root is the object carrying this component; its second
  // child is the content that drops in.
  ScreenObject* panel = nullptr;  // the backdrop, faded in on opening

  void Init();
  void Hide();

  void created() override;

 private:
  PanelPopIn popIn;
};

}  // namespace rps
