#pragma once
namespace rps::screens {
// The welcome screen, the menu ("WelcomeScene"): header, logo, mode selector, start button,
// the profile and earn-coins panels, the warning pop-up, the opponent search and the versus
// screen.
void assembleWelcomeScreen();
}  // namespace rps::screens
