/*
 * Passes button presses to the live sign-in controller and turns its events into log lines and
 * screen changes. The controller is looked up anew for each call, because a newer one may have
 * replaced it.
 */
#include "signin/FacebookManager.h"

#include "platform/Log.h"
#include "platform/Screens.h"
#include "signin/FacebookFirebaseAuth.h"

namespace rps {
namespace {

// Logs and returns null when no controller is live, so callers test the result and otherwise do
// nothing.
FacebookFirebaseAuth* controller() {
  FacebookFirebaseAuth* auth = FacebookFirebaseAuth::live();
  if (!auth) log::error("There is no sign-in controller on this screen");
  return auth;
}

}  // namespace

void FacebookManager::start() {
  if (FacebookFirebaseAuth* auth = controller()) auth->Initialize();
  FacebookFirebaseAuth::SignInAction.subscribe(&FacebookManager::OnSignInAction);
}

void FacebookManager::FacebookLogin() {
  if (FacebookFirebaseAuth* auth = controller()) auth->SignInFacebook();
}

void FacebookManager::FacebookLogout() {
  if (FacebookFirebaseAuth* auth = controller()) auth->FacebookLogout();
}

void FacebookManager::OnSignInAction(const std::string& text) {
  if (text == "loggedIn") {
    log::info("Facebook User signed in");
  } else if (text == "logOut") {
    log::warning("USER LOGGED OUT!!!");
    Screens::load(0);
  }
}

}  // namespace rps
