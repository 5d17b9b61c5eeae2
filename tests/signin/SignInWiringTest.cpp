// The sign-in controllers' references are checked when the sign-in screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <memory>

#include "signin/FacebookFirebaseAuth.h"
#include "support/WiringCases.h"

namespace rps::testing {
namespace {

TEST(SignInWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
  expectEachStopsAtAssembly({
      {"the login buttons",
       [](ScreenObject& o) {
         auto& auth = o.addComponent<FacebookFirebaseAuth>();
         auth.loadingCanvas = auth.gameLogo = o.ref();
       },
       "assembled without FacebookFirebaseAuth\\.loginButtons"},
  });
}

}  // namespace
}  // namespace rps::testing
