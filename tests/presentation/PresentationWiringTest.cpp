// The warning pop-up's and the backgrounds' references are checked when its screen's objects have been created:
// one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "presentation/BackgroundTileAnimation.h"
#include "presentation/DrawBackground.h"
#include "presentation/WarningCanvas.h"

namespace rps::testing {
namespace {

struct WiringCase {
  const char* missing;
  std::function<void(ScreenObject&)> assemble;
  const char* message;
};

TEST(PresentationWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
#if !RPS_EMULATED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
  const WiringCase cases[] = {
      {"the backdrop", [](ScreenObject& o) { o.addComponent<WarningCanvas>(); },
       "assembled without WarningCanvas\\.panel"},
      {"the text", [](ScreenObject& o) { o.addComponent<WarningCanvas>().panel = &o; },
       "assembled without WarningCanvas\\.wt"},
      {"the gradient's picture", [](ScreenObject& o) { o.addComponent<DrawBackground>(); },
       "assembled without DrawBackground\\.bg"},
      {"the tile template", [](ScreenObject& o) { o.addComponent<BackgroundTileAnimation>().gameHolder = &o; },
       "assembled without BackgroundTileAnimation\\.backgroundSprite"},
  };
  for (const WiringCase& c : cases) {
    SCOPED_TRACE(c.missing);
    EXPECT_DEATH(
        {
          Runtime::reset();
          Screens::add({"WiringTest", 90, [&c] { c.assemble(ScreenObject::create("Root")); }});
          Screens::load("WiringTest");
          Runtime::get().step(1.0f / 60.0f);
        },
        c.message);
  }
}

}  // namespace
}  // namespace rps::testing
