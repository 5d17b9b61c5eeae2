#pragma once
// A match screen built by the real assembly on the null devices, driven frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/core/Runtime.h"
#include "match/GameControls.h"
#include "match/Settings.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "presentation/AudioManager.h"
#include "profile/SaveManager.h"
#include "screens/ScreenTable.h"

namespace rps::testing {

inline const std::vector<std::string>& allSoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"backgroundSound", "clickSound", "earnedCoin", "searchingOpponent", "vsSound",
                                  "shakeSound",      "moveSound",  "victorySound", "tasSound",        "kagitSound",
                                  "makasSound"};
    for (int i = 1; i <= 10; ++i) n.push_back("pain" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) n.push_back("womanpain" + std::to_string(i));
    return n;
  }();
  return names;
}

struct LoggedLine {
  log::Level level;
  std::string text;
  double gameTime;
};

class MatchFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    Runtime::reset();
    Settings::resetToStart();
    assets::setRoot(RPS_ASSET_DIR);
    Runtime::get().setAudioDevice(&audio);
    Random::seed(7);
    previousSink = log::setSink([this](log::Level level, std::string_view text) {
      lines.push_back({level, std::string(text), Runtime::get().gameTime()});
    });
    dataDir = std::filesystem::temp_directory_path() /
              ("rps-match-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    saves = std::make_unique<SaveManager>(dataDir.string());
    SaveManager::registerInstance(saves.get());
    saves->Load();
    screens::registerAll();
  }

  void TearDown() override {
    Runtime::reset();
    Runtime::get().setAudioDevice(nullptr);
    saves.reset();
    log::setSink(previousSink);
    std::filesystem::remove_all(dataDir);
  }

  // Opens the match screen in `mode` with a sound table of every name.
  void openMatch(int mode) {
    Settings::gameMode = mode;
    Screens::load("GameScreen");
    Runtime::get().step(kFrame);
    AudioManager* manager = AudioManager::find();
    ASSERT_NE(manager, nullptr);
    // The sound manager outlives screens; it gets its table once, before it starts.
    if (manager->sounds.empty() || !manager->sounds.front().source) {
      manager->sounds.clear();
      for (const auto& name : allSoundNames()) manager->sounds.push_back({name, nullptr, 1, 1, false, nullptr});
    }
    controls = GameControls::live();
    ASSERT_NE(controls, nullptr);
  }

  void run(double seconds) {
    auto frames = static_cast<long>(seconds / kFrame + 0.5);
    for (long i = 0; i < frames; ++i) Runtime::get().step(kFrame);
  }

  // Runs frames until `done` holds; false when it did not within `limit` game seconds.
  template <class Done>
  bool runUntil(Done done, double limit = 30) {
    double end = Runtime::get().gameTime() + limit;
    while (!done()) {
      if (Runtime::get().gameTime() > end) return false;
      Runtime::get().step(kFrame);
    }
    return true;
  }

  // Presses and releases the shown object with this tag, as a finger would.
  void tap(const std::string& tag) {
    ScreenObject* o = scene::find(tag);
    ASSERT_NE(o, nullptr) << tag;
    Vec2 pixel = Runtime::get().worldToPixel(Runtime::get().visualCentre(*o));
    Runtime::get().queuePointerDown(pixel);
    Runtime::get().step(kFrame);
    Runtime::get().queuePointerUp(pixel);
    Runtime::get().step(kFrame);
  }

  int countLines(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines) n += l.text == text;
    return n;
  }
  bool logged(const std::string& text) const { return countLines(text) > 0; }
  const LoggedLine* firstLine(const std::string& text) const {
    for (const auto& l : lines)
      if (l.text == text) return &l;
    return nullptr;
  }
  std::vector<std::string> played() const {
    std::vector<std::string> out;
    for (const auto& e : audio.events)
      if (e.action == "play") out.push_back(e.name);
    return out;
  }
  int playedCount(const std::string& name) const {
    int n = 0;
    for (const auto& p : played()) n += p == name;
    return n;
  }

  RecordingAudioDevice audio;
  std::vector<LoggedLine> lines;
  log::Sink previousSink;
  std::filesystem::path dataDir;
  std::unique_ptr<SaveManager> saves;
  GameControls* controls = nullptr;
};

}  // namespace rps::testing
