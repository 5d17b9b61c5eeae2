/*
 * Remembers the language last shown and compares it every frame, so the text is rewritten only on
 * a change.
 */
#include "menu/MenuCaption.h"

#include "shared/Settings.h"

namespace rps {

void MenuCaption::start() { showWords(); }

void MenuCaption::update() {
  if (Settings::turkish() != turkishShown_) showWords();
}

void MenuCaption::showWords() {
  turkishShown_ = Settings::turkish();
  if (TextPart* text = object().text()) text->text = turkishShown_ ? turkish : english;
}

}  // namespace rps
