// The result overlay's references are checked when the match screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <memory>

#include "match/WinnerScreen.h"
#include "support/WiringCases.h"

namespace rps::testing {
namespace {

TEST(ResultWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
  expectEachStopsAtAssembly({
      {"sunray", [](ScreenObject& o) { o.addComponent<WinnerScreen>(); }, "assembled without WinnerScreen\\.sunray"},
      {"the second winner picture",
       [](ScreenObject& o) {
         auto& screen = o.addComponent<WinnerScreen>();
         screen.sunray = screen.winnerImage = screen.winnerIsImage = &o;
         screen.winnersImages = {std::make_shared<Sprite>(), nullptr};
       },
       "assembled without WinnerScreen\\.winnersImages\\[1\\]"},
  });
}

}  // namespace
}  // namespace rps::testing
