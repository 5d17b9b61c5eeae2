#pragma once
// A small card that asks the player a yes-or-no question ("Leave the game?", "Give up?"): it
// opens with the panel pop-in on the unscaled clock, so that it also opens while the game clock
// is held, and each answer closes it with the click sound and then runs the screen's action.
// The back key answers no.
#include <functional>

#include "platform/Scene.h"
#include "presentation/PanelPopIn.h"

namespace rps {

class QuestionCard : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile. The card's root is the object carrying this component;
  // its second child is the content that drops in.
  struct References {
    ScreenObject& panel;  // the backdrop, faded in on opening
    const std::function<void()>& onYes;
    const std::function<void()>& onNo;
  };
  explicit QuestionCard(const References& references)
      : panel(&references.panel), onYes(references.onYes), onNo(references.onNo) {}

  ScreenObject* panel = nullptr;
  std::function<void()> onYes;
  std::function<void()> onNo;

  void Open();
  void answer(bool yes);
  bool isOpen() const;

  void created() override;

 private:
  PanelPopIn popIn;
};

}  // namespace rps
