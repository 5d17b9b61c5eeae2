#pragma once
// The opponent search panel of the welcome screen.
#include "platform/Scene.h"

namespace rps::screens {

// Builds the panel under `canvas` (an interface canvas of the welcome screen, 1000 layout
// units high): backdrop, content box as child 1 (the player's picture, flag and name, the
// scrolling column of candidates in its window, the opponent's flag and name, the cancel
// button). The returned object is the panel: it carries FindOpponent, starts hidden and is
// what ButtonEvents.findOpponentCanvas points at. The cancel button calls
// ButtonEvents.stopOpponentSearching on the live ButtonEvents.
ScreenObject& buildSearchPanel(ScreenObject& canvas);

}  // namespace rps::screens
