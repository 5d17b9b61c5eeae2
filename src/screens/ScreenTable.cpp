#include "screens/ScreenTable.h"

#include "platform/Screens.h"
#include "screens/GameScreen.h"

namespace rps::screens {

void registerAll() {
  Screens::add({"GameScreen", 2, assembleGameScreen});
}

}  // namespace rps::screens
