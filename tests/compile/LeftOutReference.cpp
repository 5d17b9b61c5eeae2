// The menu's controller built as a screen's assembly builds it, with every panel it takes or,
// with RPS_LEAVE_ONE_OUT, with the warning left out. The compiler must accept the first and
// refuse the second: a reference member has nothing to fall back on, so an assembly that forgets
// one does not build. Compiled by ctest only (compile.references-*), never linked.
#include "menu/ButtonEvents.h"

namespace rps {

ButtonEvents& assembleMenu(ScreenObject& events, ScreenObject& search, ScreenObject& profile, ScreenObject& earnCoins,
                           [[maybe_unused]] ScreenObject& warning) {
  return events.addComponent<ButtonEvents>(ButtonEvents::References{
      .findOpponentCanvas = search,
      .userSettingsCanvas = profile,
      .earnCoinsCanvas = earnCoins,
#ifndef RPS_LEAVE_ONE_OUT
      .warningCanvas = warning,
#endif
  });
}

}  // namespace rps
