#include "presentation/WarningCanvas.h"

namespace rps {

void WarningCanvas::created() { popIn.capture(object(), panel); }

void WarningCanvas::Init(const std::string& warningText) {
  object().setShown(true);
  if (wt && wt->text()) wt->text()->text = warningText;
  popIn.play();
  schedule("Hide", 2.5f, [this] { Hide(); });
}

void WarningCanvas::Hide() { object().setShown(false); }

}  // namespace rps
