#include "presentation/QuestionCard.h"

#include "presentation/AudioManager.h"
#include "shared/Wiring.h"

namespace rps {

void QuestionCard::checkWiring() const {
  Wiring("QuestionCard")
      // the card
      .require(panel, "panel")
      // what the answers do
      .require(onYes, "onYes")
      .require(onNo, "onNo");
}

void QuestionCard::created() {
  checkWiring();
  popIn.capture(object(), panel);
}

void QuestionCard::Open() { popIn.play(true); }

bool QuestionCard::isOpen() const { return object().shownSelf(); }

void QuestionCard::answer(bool yes) {
  if (!isOpen()) return;
  object().setShown(false);
  sound::play("clickSound");
  const std::function<void()>& action = yes ? onYes : onNo;
  if (action) action();
}

}  // namespace rps
