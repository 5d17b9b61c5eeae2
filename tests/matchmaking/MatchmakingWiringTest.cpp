// The search panel's and the versus screen's references are checked when the welcome
// screen's objects have been created: one that the assembly forgot stops the game there, with
// its name.
#include <gtest/gtest.h>

#include <memory>

#include "matchmaking/FindOpponent.h"
#include "matchmaking/VS.h"
#include "support/WiringCases.h"

namespace rps::testing {
namespace {

TEST(MatchmakingWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
  expectEachStopsAtAssembly({
      {"the search panel", [](ScreenObject& o) { o.addComponent<FindOpponent>(); },
       "assembled without FindOpponent\\.panel"},
      {"the versus screen's left half", [](ScreenObject& o) { o.addComponent<VS>(); }, "assembled without VS\\.leftBg"},
      {"the two-player opponent marker",
       [](ScreenObject& o) {
         auto& vs = o.addComponent<VS>();
         vs.leftBg = vs.rightBg = vs.leftHand = vs.rightHand = vs.vsImg = vs.p1Sprite = vs.opponentSprite = &o;
         vs.p1 = vs.opponent[0] = std::make_shared<Sprite>();
       },
       "assembled without VS\\.opponent\\[1\\]"},
  });
}

}  // namespace
}  // namespace rps::testing
