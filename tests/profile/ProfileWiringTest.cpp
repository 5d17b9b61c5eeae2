// The profile panel's and the header's references are checked when the welcome screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "profile/HeaderControl.h"
#include "profile/UserSettings.h"

namespace rps::testing {
namespace {

struct WiringCase {
  const char* missing;
  std::function<void(ScreenObject&)> assemble;
  const char* message;
};

TEST(ProfileWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
#if !RPS_EMULATED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
  const WiringCase cases[] = {
      {"the profile panel", [](ScreenObject& o) { o.addComponent<UserSettings>(); },
       "assembled without UserSettings\\.panel"},
      {"the flag atlas",
       [](ScreenObject& o) {
         auto& profile = o.addComponent<UserSettings>();
         profile.panel = profile.privacyButton = profile.meImage = profile.meFlag = profile.meNameText = &o;
       },
       "assembled without UserSettings\\.flagAtlas"},
      {"the coin counter",
       [](ScreenObject& o) {
         auto& header = o.addComponent<HeaderControl>();
         header.userImage = header.userNameText = &o;
       },
       "assembled without HeaderControl\\.playerCoinText"},
      {"the banner hook",
       [](ScreenObject& o) {
         auto& header = o.addComponent<HeaderControl>();
         header.userImage = header.userNameText = header.playerCoinText = &o;
         header.guestPlayerSpriteAvatar = header.noPhotoSprite = std::make_shared<Sprite>();
       },
       "assembled without HeaderControl\\.onShown"},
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
