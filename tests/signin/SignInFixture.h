#pragma once
// The sign-in screen built by the real assembly on the null devices, with a fresh social SDK
// stand-in, driven frame by frame. Position 1 is a blank "WelcomeScene" so that leaving the
// sign-in screen can be seen without building the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/core/Runtime.h"
#include "engine/standins/SocialSdkStandIn.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "platform/Social.h"
#include "platform/Time.h"
#include "profile/SaveManager.h"
#include "screens/SignInScreen.h"
#include "shared/Settings.h"
#include "signin/FacebookFirebaseAuth.h"
#include "support/GameFixture.h"

namespace rps::testing {

class SignInFixture : public GameFixture {
 protected:
  SignInFixture() : GameFixture("rps-signin-") {}

  void SetUp() override {
    GameFixture::SetUp();
    FacebookFirebaseAuth::SignInAction = SignInEvent();
    Random::seed(11);
    wasTracing = log::tracing();
    log::setTracing(true);
    standIn = std::make_unique<SocialSdkStandIn>();
    social::setSdk(standIn.get());
    Screens::add({"SignInScene", 0, screens::assembleSignInScreen});
    Screens::add({"WelcomeScene", 1, [] { ScreenObject::create("welcomeMarker"); }});
  }

  void TearDown() override {
    GameFixture::TearDown();
    social::setSdk(nullptr);
    standIn.reset();
    log::setTracing(wasTracing);
  }

  // A save file as an earlier run would have left it.
  void storeRecord(bool guest, const std::string& guestName) {
    PlayerData& record = saves->Load();
    record.isGuestPlayer = guest;
    record.guestPlayerName = guestName;
    saves->Save();
    lines.clear();
  }

  void openSignIn() {
    Screens::load(0);
    Runtime::get().step(kFrame);
  }

  // Frames until `done` holds; false when it did not within `limit` unscaled seconds.
  template <class Done>
  bool runUntil(Done done, double limit = 10) {
    double end = Runtime::get().clock().unscaledTime() + limit;
    while (!done()) {
      if (Runtime::get().clock().unscaledTime() > end) return false;
      Runtime::get().step(kFrame);
    }
    return true;
  }

  // Opens the screen and waits until the login buttons have appeared.
  void openToButtons() {
    openSignIn();
    ASSERT_TRUE(runUntil([this] { return buttonsShown(); })) << "the login buttons never appeared";
  }

  bool buttonsShown() const {
    ScreenObject* buttons = scene::find("loginButtons", false);
    return buttons && buttons->shown();
  }
  bool overlayShown() const {
    ScreenObject* overlay = scene::find("loadingCanvas", false);
    return overlay && overlay->shown();
  }
  bool onWelcome() const { return Screens::current() == "WelcomeScene"; }

  int countLinesStarting(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : lines) n += l.text.rfind(prefix, 0) == 0;
    return n;
  }
  bool loggedAt(log::Level level, const std::string& text) const {
    for (const auto& l : lines)
      if (l.level == level && l.text == text) return true;
    return false;
  }
  // Index of the first line with this text, or -1.
  int indexOf(const std::string& text) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text == text) return static_cast<int>(i);
    return -1;
  }

  PlayerData storedRecord() const {
    SaveManager reader(dataDir.string());
    return reader.Load();
  }

  bool wasTracing = false;
  std::unique_ptr<SocialSdkStandIn> standIn;
};

}  // namespace rps::testing
