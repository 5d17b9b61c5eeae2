#pragma once
namespace rps::screens {
// The sign-in screen, "SignInScene", first in the build order: logo, login buttons and the
// loading overlay, with the sign-in controller.
void assembleSignInScreen();
}  // namespace rps::screens
