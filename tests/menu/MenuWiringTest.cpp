// The menu panels' and the menu's back key's references are checked when the welcome screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "menu/BackKey.h"
#include "menu/ButtonEvents.h"
#include "menu/DeviceSettingsPanel.h"
#include "menu/EarnCoins.h"
#include "menu/GameModeButton.h"
#include "menu/UnsavedProgressWarning.h"
#include "platform/Scene.h"
#include "platform/Screens.h"

namespace rps::testing {
namespace {

struct WiringCase {
  const char* missing;
  std::function<void(ScreenObject&)> assemble;
  const char* message;
};

TEST(MenuWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
#if !RPS_EMULATED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
  const WiringCase cases[] = {
      {"the earn-coins panel", [](ScreenObject& o) { o.addComponent<EarnCoins>(); },
       "assembled without EarnCoins\\.panel"},
      {"the YouTube button",
       [](ScreenObject& o) {
         auto& earn = o.addComponent<EarnCoins>();
         earn.panel = earn.facebookButton = earn.instagramButton = &o;
       },
       "assembled without EarnCoins\\.youtubeButton"},
      {"the two-player label", [](ScreenObject& o) { o.addComponent<GameModeButton>().pvscpu = &o; },
       "assembled without GameModeButton\\.pvsp"},
      {"the switch's off picture",
       [](ScreenObject& o) {
         auto& settings = o.addComponent<DeviceSettingsPanel>();
         settings.panel = settings.effectsSwitch = settings.musicSwitch = settings.vibrationSwitch = &o;
         settings.languageSwitch = &o;
         settings.switchOn = std::make_shared<Sprite>();
       },
       "assembled without DeviceSettingsPanel\\.switchOff"},
      {"the back key's menu control", [](ScreenObject& o) { o.addComponent<BackKey>(); },
       "assembled without BackKey\\.menuControl"},
      {"the unsaved-progress pop-up", [](ScreenObject& o) { o.addComponent<UnsavedProgressWarning>(); },
       "assembled without UnsavedProgressWarning\\.warningCanvas"},
      {"the header the rewards go through",
       [](ScreenObject& o) {
         auto& events = o.addComponent<ButtonEvents>();
         events.findOpponentCanvas = events.userSettingsCanvas = events.earnCoinsCanvas = events.warningCanvas = &o;
       },
       "assembled without ButtonEvents\\.headerControlCanvas"},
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
