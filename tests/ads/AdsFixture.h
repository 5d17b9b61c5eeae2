#pragma once
// Ad manager tests: a fake advertising SDK installed, a sound manager with the whole sound
// table, a save file in a temporary folder, the game clock driven by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/FakeAdSdk.h"
#include "engine/core/Devices.h"
#include "engine/core/Runtime.h"
#include "platform/Ads.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "presentation/AudioManager.h"
#include "profile/SaveManager.h"
#include "screens/ScreenTable.h"
#include "shared/Settings.h"
#include "support/MatchFixture.h"

namespace rps::testing {

class AdsFixture : public GameFixture {
 protected:
  AdsFixture() : GameFixture("rps-ads-") {}

  void SetUp() override {
    GameFixture::SetUp();
    saves->Load();
    ads::setSdk(&sdk);
  }

  void attachToRuntime() override {
    GameFixture::attachToRuntime();
    screens::registerAll();
  }

  void TearDown() override {
    GameFixture::TearDown();
    ads::setSdk(nullptr);
  }

  // A sound manager with every sound name, started; then an ad manager on its own object.
  AdManager& startManager() {
    ScreenObject& music = ScreenObject::create("AudioManager");
    music.setTag("music");
    auto& sounds = music.addComponent<AudioManager>();
    for (const auto& name : allSoundNames()) sounds.sounds.push_back({name, nullptr, 1, 1, false, nullptr});
    AdManager& manager = ScreenObject::create("AdManager").addComponent<AdManager>();
    step();
    audio.events.clear();
    return manager;
  }

  // The menu screen as the game builds it, with the ad manager of its services.
  void openWelcome() {
    Screens::load("WelcomeScene");
    step();
    AudioManager* sounds = AudioManager::find();
    ASSERT_NE(sounds, nullptr);
    if (sounds->sounds.empty() || !sounds->sounds.front().source) {
      sounds->sounds.clear();
      for (const auto& name : allSoundNames()) sounds->sounds.push_back({name, nullptr, 1, 1, false, nullptr});
    }
    step();
    ASSERT_NE(AdManager::live(), nullptr);
  }

  std::vector<std::string> soundEvents(const std::string& action) const {
    std::vector<std::string> names;
    for (const auto& e : audio.events)
      if (e.action == action) names.push_back(e.name);
    return names;
  }
  int savedCoins() { return saves->Load().playerCoin; }

  FakeAdSdk sdk;
};

}  // namespace rps::testing
