// The profile panel's references are checked when the welcome screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include "profile/UserSettings.h"
#include "support/WiringCases.h"

namespace rps::testing {
namespace {

TEST(ProfileWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
  expectEachStopsAtAssembly({
      {"the profile panel", [](ScreenObject& o) { o.addComponent<UserSettings>(); },
       "assembled without UserSettings\\.panel"},
      {"the flag atlas",
       [](ScreenObject& o) {
         auto& profile = o.addComponent<UserSettings>();
         profile.panel = profile.privacyButton = profile.meImage = profile.meFlag = profile.meNameText = &o;
       },
       "assembled without UserSettings\\.flagAtlas"},
  });
}

}  // namespace
}  // namespace rps::testing
