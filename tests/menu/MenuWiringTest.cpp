// The menu panels' and the menu's back key's references are checked when the welcome screen's objects have been
// created: one that the assembly forgot stops the game there, with its name.
#include <gtest/gtest.h>

#include <memory>

#include "menu/ButtonEvents.h"
#include "menu/DeviceSettingsPanel.h"
#include "menu/EarnCoins.h"
#include "menu/GameModeButton.h"
#include "support/WiringCases.h"

namespace rps::testing {
namespace {

TEST(MenuWiring, AReferenceTheAssemblyForgotStopsTheGameWithItsName) {
  expectEachStopsAtAssembly({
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
