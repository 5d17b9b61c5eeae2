#pragma once
// Death tests of a screen's wiring: each case assembles a screen of its own in which one
// reference is missing, and the game must stop as that screen's objects are created, with a
// message naming the controller and the reference.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screens.h"

namespace rps::testing {

struct WiringCase {
  const char* missing;                          // what the case leaves out, for the trace
  std::function<void(ScreenObject&)> assemble;  // builds the controller on the screen's root
  const char* message;                          // a regular expression of the stop message
};

inline void expectEachStopsAtAssembly(const std::vector<WiringCase>& cases) {
#if !RPS_EMULATED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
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

}  // namespace rps::testing
