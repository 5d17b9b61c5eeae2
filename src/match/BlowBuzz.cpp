/*
 * Looks at the settings afresh for each blow, so a change of the vibration switch counts from the
 * next blow.
 */
#include "match/BlowBuzz.h"

#include "platform/Vibration.h"
#include "shared/Settings.h"

namespace rps::BlowBuzz {

bool wanted(bool playerOneStruck) {
  return Settings::device.vibration && (playerOneStruck || Settings::gameMode == GameMode::TwoPlayers);
}

void blowLanded(bool playerOneStruck) {
  if (wanted(playerOneStruck)) vibration::vibrate(kSeconds);
}

}  // namespace rps::BlowBuzz
