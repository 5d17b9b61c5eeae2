#pragma once
// A match screen built by the real assembly on the null devices, driven frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/core/Runtime.h"
#include "match/GameControls.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "presentation/AudioManager.h"
#include "profile/SaveManager.h"
#include "screens/ScreenTable.h"
#include "shared/Settings.h"
#include "support/GameFixture.h"

namespace rps::testing {

inline const std::vector<std::string>& allSoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"backgroundSound", "clickSound", "earnedCoin", "searchingOpponent",
                                  "vsSound",         "shakeSound", "moveSound",  "victorySound",
                                  "tasSound",        "kagitSound", "makasSound"};
    for (int i = 1; i <= 10; ++i) n.push_back("pain" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) n.push_back("womanpain" + std::to_string(i));
    return n;
  }();
  return names;
}

class MatchFixture : public GameFixture {
 protected:
  MatchFixture() : GameFixture("rps-match-") {}

  void SetUp() override {
    GameFixture::SetUp();
    Random::seed(7);
    saves->Load();
  }

  void attachToRuntime() override {
    GameFixture::attachToRuntime();
    screens::registerAll();
  }

  // Opens the match screen in `mode` with a sound table of every name.
  void openMatch(GameMode mode) {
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

  // Runs frames until `done` holds; false when it did not within `limit` game seconds.
  template <class Done>
  bool runUntil(Done done, double limit = 30) {
    double end = Runtime::get().clock().gameTime() + limit;
    while (!done()) {
      if (Runtime::get().clock().gameTime() > end) return false;
      Runtime::get().step(kFrame);
    }
    return true;
  }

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

  GameControls* controls = nullptr;
};

}  // namespace rps::testing
