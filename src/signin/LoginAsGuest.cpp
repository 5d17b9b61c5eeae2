#include "signin/LoginAsGuest.h"

#include "match/Settings.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screens.h"
#include "profile/SaveManager.h"

namespace rps {

void LoginAsGuest::PlayerLoginAsGuest() {
  SaveManager* saves = SaveManager::instance;
  if (!saves) {
    log::error("There is no save manager; the guest cannot be remembered");
    return;
  }
  PlayerData& record = saves->Load();
  int number = Random::range(kFirstNumber, kLastNumber + 1);
  std::string name = (Settings::turkish() ? "MISAFIR" : "GUEST") + std::to_string(number);
  record.guestPlayerName = name;
  Settings::userName = name;
  record.isGuestPlayer = true;
  saves->Save();

  if (loadingCanvas) loadingCanvas->setShown(true);
  schedule("GO", kWaitSeconds, [this] { GO(); });
}

void LoginAsGuest::GO() { Screens::load(1); }

}  // namespace rps
