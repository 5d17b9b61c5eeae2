// The menu panels' and the menu's back key's references are checked when the welcome screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <memory>

#include "menu/ButtonEvents.h"
#include "menu/DeviceSettingsPanel.h"
#include "support/WiringCases.h"

namespace rps::testing {
namespace {

TEST(MenuWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
  expectEachStopsAtAssembly({
      {"the switch's off picture",
       [](ScreenObject& o) {
         auto& settings = o.addComponent<DeviceSettingsPanel>();
         settings.panel = settings.effectsSwitch = settings.musicSwitch = settings.vibrationSwitch = &o;
         settings.languageSwitch = &o;
         settings.switchOn = std::make_shared<Sprite>();
       },
       "assembled without DeviceSettingsPanel\\.switchOff"},
      {"the shake switch",
       [](ScreenObject& o) {
         auto& settings = o.addComponent<DeviceSettingsPanel>();
         settings.panel = settings.effectsSwitch = settings.musicSwitch = settings.vibrationSwitch = &o;
         settings.languageSwitch = &o;
         settings.switchOn = settings.switchOff = std::make_shared<Sprite>();
       },
       "assembled without DeviceSettingsPanel\\.shakeSwitch"},
  });
}

}  // namespace
}  // namespace rps::testing
