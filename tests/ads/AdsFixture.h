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
#include "match/Settings.h"
#include "platform/Ads.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "presentation/AudioManager.h"
#include "profile/SaveManager.h"
#include "screens/ScreenTable.h"
#include "support/MatchFixture.h"

namespace rps::testing {

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    Runtime::reset();
    Settings::resetToStart();
    assets::setRoot(RPS_ASSET_DIR);
    Runtime::get().setAudioDevice(&audio);
    previousSink = log::setSink([this](log::Level level, std::string_view text) {
      lines.push_back({level, std::string(text), Runtime::get().gameTime()});
    });
    dataDir = std::filesystem::temp_directory_path() /
              ("rps-ads-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    saves = std::make_unique<SaveManager>(dataDir.string());
    SaveManager::registerInstance(saves.get());
    saves->Load();
    ads::setSdk(&sdk);
    screens::registerAll();
  }

  void TearDown() override {
    Runtime::reset();
    Runtime::get().setRate(1);
    Runtime::get().setAudioDevice(nullptr);
    ads::setSdk(nullptr);
    saves.reset();
    log::setSink(previousSink);
    std::filesystem::remove_all(dataDir);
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

  void step() { Runtime::get().step(kFrame); }
  void run(double seconds) {
    auto frames = static_cast<long>(seconds / kFrame + 0.5);
    for (long i = 0; i < frames; ++i) step();
  }

  int countLines(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines) n += l.text == text;
    return n;
  }
  int countLines(log::Level level, const std::string& text) const {
    int n = 0;
    for (const auto& l : lines) n += l.level == level && l.text == text;
    return n;
  }
  std::vector<std::string> soundEvents(const std::string& action) const {
    std::vector<std::string> names;
    for (const auto& e : audio.events)
      if (e.action == action) names.push_back(e.name);
    return names;
  }
  int savedCoins() { return saves->Load().playerCoin; }

  FakeAdSdk sdk;
  RecordingAudioDevice audio;
  std::vector<LoggedLine> lines;
  log::Sink previousSink;
  std::filesystem::path dataDir;
  std::unique_ptr<SaveManager> saves;
};

}  // namespace rps::testing
