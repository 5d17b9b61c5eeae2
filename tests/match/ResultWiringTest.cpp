// The result overlay's references are checked when the match screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "match/WinnerScreen.h"
#include "platform/Scene.h"
#include "platform/Screens.h"

namespace rps::testing {
namespace {

struct WiringCase {
  const char* missing;
  std::function<void(ScreenObject&)> assemble;
  const char* message;
};

TEST(ResultWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
#if !RPS_EMULATED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
  const WiringCase cases[] = {
      {"sunray", [](ScreenObject& o) { o.addComponent<WinnerScreen>(); }, "assembled without WinnerScreen\\.sunray"},
      {"the second winner picture",
       [](ScreenObject& o) {
         auto& screen = o.addComponent<WinnerScreen>();
         screen.sunray = screen.winnerImage = screen.winnerIsImage = &o;
         screen.winnersImages = {std::make_shared<Sprite>(), nullptr};
       },
       "assembled without WinnerScreen\\.winnersImages\\[1\\]"},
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
