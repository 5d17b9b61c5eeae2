#pragma once
// What every game-level test fixture needs: a fresh runtime on the null devices with a
// recording sound device, the game's assets, the log caught line by line, a save manager on a
// temporary folder of the test's own, and the game clock driven by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/core/Runtime.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "profile/PlayerStatsFile.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"

namespace rps::testing {

struct LoggedLine {
  log::Level level;
  std::string text;
  double gameTime;
};

class GameFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // `folderPrefix` names the test's save folder below the system's temporary folder.
  explicit GameFixture(std::string folderPrefix) : folderPrefix_(std::move(folderPrefix)) {}

  void SetUp() override {
    Runtime::reset();
    Settings::resetToStart();
    // A player who has seen the rules card once; the card's own tests clear it.
    Settings::device.rulesSeen = true;
    assets::setRoot(RPS_ASSET_DIR);
    attachToRuntime();
    previousSink = log::setSink([this](log::Level level, std::string_view text) {
      lines.push_back({level, std::string(text), Runtime::get().clock().gameTime()});
    });
    // The process id keeps runs of the suite in other build trees (or by other people) apart.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() /
              (folderPrefix_ + test->test_suite_name() + "." + test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    saves = std::make_unique<SaveManager>(dataDir.string());
    SaveManager::registerInstance(saves.get());
    stats = std::make_unique<PlayerStatsFile>(dataDir.string());
    PlayerStatsFile::registerInstance(stats.get());
  }

  void TearDown() override {
    Runtime::reset();
    Runtime::get().clock().setRate(1);
    Runtime::get().devices().setAudio(nullptr);
    saves.reset();
    stats.reset();
    log::setSink(previousSink);
    Settings::resetToStart();
    std::filesystem::remove_all(dataDir);
  }

  // What the fixture gives every new runtime: the recording sound device, and in fixtures that
  // play the game's screens, the game's table of screens.
  virtual void attachToRuntime() { Runtime::get().devices().setAudio(&audio); }
  // A new runtime in the middle of a test (a new run of the app), with the fixture's devices
  // and screens; the save folder and the settings stay.
  void restartRuntime() {
    Runtime::reset();
    attachToRuntime();
  }

  void step() { Runtime::get().step(kFrame); }
  void run(double seconds) {
    auto frames = static_cast<long>(seconds / kFrame + 0.5);
    for (long i = 0; i < frames; ++i) step();
  }

  // Presses and releases the shown object with this name or tag, as a finger would.
  void tap(const std::string& nameOrTag) {
    ScreenObject* o = scene::find(nameOrTag);
    ASSERT_NE(o, nullptr) << nameOrTag;
    Vec2 pixel = Runtime::get().worldToPixel(Runtime::get().visualCentre(*o));
    Runtime::get().input().queuePointerDown(pixel);
    step();
    Runtime::get().input().queuePointerUp(pixel);
    step();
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
  bool logged(const std::string& text) const { return countLines(text) > 0; }

  RecordingAudioDevice audio;
  std::vector<LoggedLine> lines;
  log::Sink previousSink;
  std::filesystem::path dataDir;
  std::unique_ptr<SaveManager> saves;
  std::unique_ptr<PlayerStatsFile> stats;

 private:
  std::string folderPrefix_;
};

}  // namespace rps::testing
