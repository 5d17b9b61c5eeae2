#pragma once
// The tagged buttons of the menu: the start button and the mode arrow.

namespace rps {

void addMenuTagActions();

}  // namespace rps
