#include "shared/Settings.h"

namespace rps {

void Settings::resetToStart() {
  gameMode = GameMode::DrawnOpponent;
  adShowing = false;
  userName.reset();
  meCountryCode.reset();
  gameOver = false;
  userImage.reset();
  userGender.reset();
  device = DeviceSettings{};
}

}  // namespace rps
