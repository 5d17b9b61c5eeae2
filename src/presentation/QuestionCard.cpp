#include "presentation/QuestionCard.h"

#include "presentation/AudioManager.h"

namespace rps {

void QuestionCard::created() { popIn.capture(object(), panel); }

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
