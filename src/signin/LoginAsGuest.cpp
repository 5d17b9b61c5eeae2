#include "signin/LoginAsGuest.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screens.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"

namespace rps {

void LoginAsGuest::PlayerLoginAsGuest() {
  SaveManager* saves = SaveManager::instance;
  if (!saves) {
    log::error("There is no save manager; the guest cannot be remembered");
    return;
  }
  // The record is a reference into the save manager, so the changes must be made before Save is
  // called.
  PlayerData& record = saves->Load();
  std::string name = (Settings::turkish() ? "MISAFIR" : "GUEST") + std::to_string(drawGuestNumber());
  record.guestPlayerName = name;
  Settings::userName = name;
  record.isGuestPlayer = true;
  saves->Save();

  if (loadingCanvas) loadingCanvas->setShown(true);
  schedule("GO", kWaitSeconds, [this] { GO(); });
}

// The upper bound of range is exclusive, hence the added 1.
int LoginAsGuest::drawGuestNumber() { return Random::range(kFirstNumber, kLastNumber + 1); }

void LoginAsGuest::GO() { Screens::load(1); }

}  // namespace rps
