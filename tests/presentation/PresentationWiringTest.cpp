// The warning pop-up's and the backgrounds' references are checked when its screen's objects have been created:
// one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <memory>

#include "presentation/BackgroundTileAnimation.h"
#include "presentation/WarningCanvas.h"
#include "support/WiringCases.h"

namespace rps::testing {
namespace {

TEST(PresentationWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
  expectEachStopsAtAssembly({
      {"the backdrop", [](ScreenObject& o) { o.addComponent<WarningCanvas>(); },
       "assembled without WarningCanvas\\.panel"},
      {"the text", [](ScreenObject& o) { o.addComponent<WarningCanvas>().panel = &o; },
       "assembled without WarningCanvas\\.wt"},
      {"the tile template", [](ScreenObject& o) { o.addComponent<BackgroundTileAnimation>().gameHolder = &o; },
       "assembled without BackgroundTileAnimation\\.backgroundSprite"},
  });
}

}  // namespace
}  // namespace rps::testing
