#include "screens/ScreenTable.h"

#include "platform/Screens.h"
#include "screens/GameScreen.h"
#include "screens/SignInScreen.h"

namespace rps::screens {

void registerAll() {
  Screens::add({"SignInScene", 0, assembleSignInScreen});
  Screens::add({"GameScreen", 2, assembleGameScreen});
}

}  // namespace rps::screens
