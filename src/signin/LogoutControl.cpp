#include "signin/LogoutControl.h"

#include "platform/Log.h"
#include "platform/Screens.h"
#include "platform/Social.h"
#include "profile/SaveManager.h"
#include "signin/FacebookFirebaseAuth.h"

namespace rps {

void LogoutControl::logOutFacebook() {
  SaveManager* saves = SaveManager::instance;
  if (!saves) {
    log::error("There is no save manager; the logout cannot be carried out");
    return;
  }
  PlayerData& record = saves->Load();
  if (record.isGuestPlayer) {
    record.isGuestPlayer = false;
    saves->Save();
    Screens::load(0);
    return;
  }
  if (FacebookFirebaseAuth* auth = FacebookFirebaseAuth::live()) {
    auth->FacebookLogout();
    return;
  }
  // Only a run that skipped the sign-in screen gets here: end the login all the same.
  log::error("There is no sign-in controller; logging out of Facebook directly");
  social::sdk().logOut();
  Screens::load(0);
}

}  // namespace rps
