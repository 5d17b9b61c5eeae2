#include "menu/KeyShortcut.h"

namespace rps {

void KeyShortcut::update() {
  if (!Input::pressed(key_)) return;
  for (const auto& c : object().components()) {
    auto* handler = dynamic_cast<PointerHandler*>(c.get());
    if (!handler || !c->active()) continue;
    handler->onPointerDown();
    handler->onPointerUp(&object());
    return;
  }
}

}  // namespace rps
