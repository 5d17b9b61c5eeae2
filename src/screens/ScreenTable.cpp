/*
 * Ties each screen's name and build position to the function that assembles its objects.
 */
#include "screens/ScreenTable.h"

#include "platform/Screens.h"
#include "screens/GameScreen.h"
#include "screens/SignInScreen.h"
#include "screens/WelcomeScreen.h"

namespace rps::screens {

void registerAll() {
  // Position 0 comes first in the build order.
  Screens::add({"SignInScene", 0, assembleSignInScreen});
  Screens::add({"WelcomeScene", 1, assembleWelcomeScreen});
  Screens::add({"GameScreen", 2, assembleGameScreen});
}

}  // namespace rps::screens
