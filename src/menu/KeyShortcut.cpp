#include "menu/KeyShortcut.h"

#include "shared/Settings.h"

namespace rps {

void KeyShortcut::update() {
  if (Input::pressed(key_) && !Settings::adShowing) pressAsTap(object());
}

bool KeyShortcut::pressAsTap(ScreenObject& button) {
  if (!scene::reachable(button)) return false;
  for (const auto& c : button.components()) {
    auto* handler = dynamic_cast<PointerHandler*>(c.get());
    // Inactive handlers are passed over; the first active one alone gets the tap.
    if (!handler || !c->active()) continue;
    handler->onPointerDown();
    handler->onPointerUp(&button);
    return true;
  }
  return false;
}

}  // namespace rps
