// The search panel's and the versus screen's references are checked when the welcome
// screen's objects have been created: one that the assembly forgot stops the game there, with
// its name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "matchmaking/ColumnFade.h"
#include "matchmaking/FindOpponent.h"
#include "matchmaking/VS.h"
#include "platform/Scene.h"
#include "platform/Screens.h"

namespace rps::testing {
namespace {

struct WiringCase {
  const char* missing;
  std::function<void(ScreenObject&)> assemble;
  const char* message;
};

TEST(MatchmakingWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
#if !RPS_EMULATED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
  const WiringCase cases[] = {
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
      {"the faded column", [](ScreenObject& o) { o.addComponent<ColumnFade>(); },
       "assembled without ColumnFade\\.holder"},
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
