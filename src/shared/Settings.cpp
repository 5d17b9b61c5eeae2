/*
 * Returns the mutable shared state to its declared defaults in memory; resetting opponentUsers
 * drops just this reference to the list.
 */
#include "shared/Settings.h"

namespace rps {

void Settings::resetToStart() {
  gameMode = GameMode::DrawnOpponent;
  adShowing = false;
  userName.reset();
  opponentName.reset();
  meCountryCode.reset();
  selectedOpponentId = 0;
  opponentUsers.reset();
  gameOver = false;
  userImage.reset();
  userGender.reset();
  device = DeviceSettings{};
}

}  // namespace rps
