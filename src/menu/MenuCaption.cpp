#include "menu/MenuCaption.h"

#include "shared/Settings.h"

namespace rps {

void MenuCaption::start() {
  if (TextPart* text = object().text()) text->text = Settings::turkish() ? turkish : english;
}

}  // namespace rps
