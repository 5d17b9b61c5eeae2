// The search panel's and the versus screen's references are checked when the welcome
// screen's objects have been created: one that the assembly forgot stops the game there, with
// its name.
#include <gtest/gtest.h>

#include "matchmaking/FindOpponent.h"
#include "support/WiringCases.h"

namespace rps::testing {
namespace {

TEST(MatchmakingWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
  expectEachStopsAtAssembly({
      {"the search panel", [](ScreenObject& o) { o.addComponent<FindOpponent>(); },
       "assembled without FindOpponent\\.panel"},
  });
}

}  // namespace
}  // namespace rps::testing
