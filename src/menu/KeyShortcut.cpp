#include "menu/KeyShortcut.h"

namespace rps {

void KeyShortcut::update() {
  // A key presses its button only where a finger could: not under an overlay.
  if (!Input::pressed(key_) || !scene::reachable(object())) return;
  for (const auto& c : object().components()) {
    auto* handler = dynamic_cast<PointerHandler*>(c.get());
    if (!handler || !c->active()) continue;
    handler->onPointerDown();
    handler->onPointerUp(&object());
    return;
  }
}

}  // namespace rps
