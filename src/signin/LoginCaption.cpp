/*
 * Fills the object's text part, if it has one, with the Turkish or English words.
 */
#include "signin/LoginCaption.h"

#include "shared/Settings.h"

namespace rps {

void LoginCaption::start() {
  if (TextPart* text = object().text()) text->text = Settings::turkish() ? turkish : english;
}

}  // namespace rps
