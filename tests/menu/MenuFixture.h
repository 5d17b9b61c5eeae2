#pragma once
// The welcome screen built by its real assembly on the null devices, with a fake advertising
// SDK and an operating system that records the addresses it is asked to open. The game clock
// is driven by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ads/FakeAdSdk.h"
#include "engine/core/Runtime.h"
#include "menu/ButtonEvents.h"
#include "platform/Ads.h"
#include "platform/Os.h"
#include "platform/Text.h"
#include "presentation/GameResolution.h"
#include "profile/HeaderControl.h"
#include "shared/Settings.h"
#include "support/MatchFixture.h"

namespace rps::testing {

// The device's side of the operating system: Android apps by package id that can be launched,
// an optional failure of the launch-intent query, and every address opened.
class RecordingOsHost : public os::Host {
 public:
  std::map<std::string, bool> installedApps;
  std::string launchQueryFailure;  // when set, every launch-intent query fails with it
  std::vector<std::string> opened;
  std::vector<std::string> asked;

  bool open(const std::string& url, std::string&) override {
    opened.push_back(url);
    return true;
  }
  bool launchIntentExists(const std::string& bundle, std::string& failure) override {
    asked.push_back(bundle);
    if (!launchQueryFailure.empty()) {
      failure = launchQueryFailure;
      return false;
    }
    auto app = installedApps.find(bundle);
    return app != installedApps.end() && app->second;
  }
};

class MenuFixture : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    ads::setSdk(&adverts);
    os::setHost(&system);
  }

  void TearDown() override {
    MatchFixture::TearDown();
    Runtime::get().regionCode.clear();
    text::setDeviceLocale("");
    ads::setSdk(nullptr);
    os::setHost(nullptr);
  }

  // The device's region ("TR" for the Turkish texts) and the locale its texts are cased by.
  void setRegion(const std::string& region) {
    Runtime::get().regionCode = region;
    text::setDeviceLocale(region == "TR" ? "tr_TR" : "en_US");
  }

  // Opens the welcome screen, lets it start and gives the sound manager every sound name.
  void openMenu() {
    Screens::load("WelcomeScene");
    Runtime::get().step(kFrame);
    AudioManager* manager = AudioManager::find();
    ASSERT_NE(manager, nullptr);
    if (manager->sounds.empty() || !manager->sounds.front().source) {
      manager->sounds.clear();
      for (const auto& name : allSoundNames()) manager->sounds.push_back({name, nullptr, 1, 1, false, nullptr});
    }
    Runtime::get().step(kFrame);
    events = ButtonEvents::live();
    header = HeaderControl::live();
    ASSERT_NE(events, nullptr);
    ASSERT_NE(header, nullptr);
    audio.events.clear();
    lines.clear();
  }

  // Lets the mode selector finish sliding up from far below (5 s).
  void settle() { run(5.0); }

  // Coins written to the save file before the menu reads it.
  void saveCoins(int coins) {
    saves->Load().playerCoin = coins;
    saves->Save();
  }
  int savedCoins() { return saves->Load().playerCoin; }

  ScreenObject& object(const std::string& path) {
    ScreenObject* o = scene::find(path, false);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool shown(const std::string& path) { return object(path).shown(); }
  std::string textOf(const std::string& path) { return object(path).text()->text; }
  bool enabled(const std::string& path) { return object(path).button()->interactable; }
  float camHeight() { return GameResolution::live()->camHeight; }

  FakeAdSdk adverts;
  RecordingOsHost system;
  ButtonEvents* events = nullptr;
  HeaderControl* header = nullptr;
};

}  // namespace rps::testing
