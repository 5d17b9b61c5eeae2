#pragma once
// A warning pop-up: the text drops in, stays for a moment and the pop-up hides itself 2.5 s
// (game time) after each Init. A pending hide is never cancelled. A tap anywhere on the pop-up
// (and the back key) closes it sooner.
#include <string>

#include "platform/Scene.h"
#include "presentation/PanelPopIn.h"

namespace rps {

class WarningCanvas : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& panel;
    ScreenObject& wt;
  };
  explicit WarningCanvas(const References& references) : panel(&references.panel), wt(&references.wt) {}

  // References set with the screen. The pop-up's root object (the one carrying this
  // component) has the drop-in content as its second child.
  ScreenObject* panel = nullptr;
  ScreenObject* wt = nullptr;
  // Optional: the button that opens a rewarded advert, shown under a warning that offers it
  // (too few coins); the screen gives it its action.
  ScreenObject* watchForCoinsButton = nullptr;

  void Init(const std::string& warningText, bool offersAdvert = false);
  void Hide();

  void created() override;

 private:
  PanelPopIn popIn;
};

}  // namespace rps
