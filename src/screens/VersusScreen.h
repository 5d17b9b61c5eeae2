#pragma once
// The versus presentation of the welcome screen.
#include "platform/Scene.h"

namespace rps::screens {

// Builds the versus screen as a root of the current screen, drawn above the menu and its
// panels: the two background halves, the hands at the top and bottom edges, the emblem, the
// two-player markers and the names. The returned root carries VS, which publishes itself as
// VS::live() when the screen's objects are created; call VS::live()->showVS() to run it.
ScreenObject& buildVersus();

}  // namespace rps::screens
