#include "presentation/WarningCanvas.h"

namespace rps {

void WarningCanvas::created() {
  popIn.capture(object(), panel);
  // The pop-up covers the screen and takes every tap; a tap on it closes it.
  ButtonPart& closer = object().button() ? *object().button() : object().addButton();
  closer.onClick = [this] { Hide(); };
}

void WarningCanvas::Init(const std::string& warningText, bool offersAdvert) {
  object().setShown(true);
  if (watchForCoinsButton) watchForCoinsButton->setShown(offersAdvert);
  if (wt && wt->text()) wt->text()->text = warningText;
  popIn.play();
  schedule("Hide", 2.5f, [this] { Hide(); });
}

void WarningCanvas::Hide() { object().setShown(false); }

}  // namespace rps
