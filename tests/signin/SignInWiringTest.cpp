// The sign-in controllers' references are checked when the sign-in screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "signin/FacebookFirebaseAuth.h"
#include "signin/LoginAsGuest.h"

namespace rps::testing {
namespace {

struct WiringCase {
  const char* missing;
  std::function<void(ScreenObject&)> assemble;
  const char* message;
};

TEST(SignInWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
#if !RPS_EMULATED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
  const WiringCase cases[] = {
      {"the loading overlay", [](ScreenObject& o) { o.addComponent<LoginAsGuest>(); },
       "assembled without LoginAsGuest\\.loadingCanvas"},
      {"the login buttons",
       [](ScreenObject& o) {
         auto& auth = o.addComponent<FacebookFirebaseAuth>();
         auth.loadingCanvas = auth.gameLogo = o.ref();
       },
       "assembled without FacebookFirebaseAuth\\.loginButtons"},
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
