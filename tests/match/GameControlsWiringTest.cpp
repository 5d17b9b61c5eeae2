// The match controller's references are checked when its screen's objects have been created:
// one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "match/GameControls.h"
#include "platform/Scene.h"

namespace rps::testing {
namespace {

TEST(GameControlsWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
#if !RPS_EMULATED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
  EXPECT_DEATH(
      {
        Runtime::reset();
        ScreenObject::create("GameRoot").addComponent<GameControls>();
        Runtime::get().step(1.0f / 60.0f);
      },
      "assembled without GameControls\\.leftHand");
}

}  // namespace
}  // namespace rps::testing
