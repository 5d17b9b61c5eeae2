#pragma once
namespace rps::screens {
// The match screen, "GameScreen": hands, health bars, badges, move buttons and overlays.
void assembleGameScreen();
}  // namespace rps::screens
