/*
 * Keeps one Sprite object per worded picture and overwrites its content when the language flag
 * differs, so pointers handed out by add stay good.
 */
#include "presentation/PictureLanguage.h"

#include "shared/Settings.h"

namespace rps {

SpriteRef PictureLanguage::add(Maker make) {
  const bool turkish = Settings::turkish();
  auto shown = std::make_shared<Sprite>(*make(turkish));
  entries_.push_back({shown, std::move(make), turkish});
  return shown;
}

void PictureLanguage::start() { apply(); }

void PictureLanguage::apply() {
  const bool turkish = Settings::turkish();
  for (Entry& entry : entries_) {
    if (entry.turkish == turkish) continue;
    *entry.shown = *entry.make(turkish);
    entry.turkish = turkish;
  }
}

}  // namespace rps
