// The rules card: it opens by itself on a device that has not seen it, closes by a tap, its
// cross or the back key, remembers that it was seen in the device settings file, and opens
// again from the settings panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "menu/MenuFixture.h"
#include "profile/DeviceSettingsFile.h"
#include "shared/Settings.h"

namespace rps::testing {
namespace {

class RulesCard : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    file = std::make_unique<DeviceSettingsFile>(dataDir.string());
    DeviceSettingsFile::registerInstance(file.get());
  }
  void TearDown() override {
    file.reset();
    MenuFixture::TearDown();
  }
  void openAsNewPlayer() {
    Settings::device.rulesSeen = false;
    openMenu();
    run(1.1);
  }
  void pressBack() {
    Runtime::get().input().queueKey(Key::Back, true);
    step();
    Runtime::get().input().queueKey(Key::Back, false);
    step();
  }
  std::string settingsFile() {
    std::ifstream in(file->path());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::unique_ptr<DeviceSettingsFile> file;
};

TEST_F(RulesCard, OpensOnTheFirstMenuAndNotOnceSeen) {
  openAsNewPlayer();
  EXPECT_TRUE(shown("rulesPanel"));
  Settings::device.rulesSeen = true;
  openMenu();
  run(1.1);
  EXPECT_FALSE(shown("rulesPanel"));
}

TEST_F(RulesCard, EachWayOfClosingItRemembersItWasSeen) {
  for (const char* way : {"tap", "cross", "back key"}) {
    std::filesystem::remove(file->path());
    openAsNewPlayer();
    ASSERT_TRUE(shown("rulesPanel")) << way;
    if (std::string(way) == "tap") tap("rulesPanel/content/timeLine");
    if (std::string(way) == "cross") tap("rulesPanel/content/closeButton");
    if (std::string(way) == "back key") pressBack();
    EXPECT_FALSE(shown("rulesPanel")) << way;
    EXPECT_TRUE(Settings::device.rulesSeen) << way;
    EXPECT_NE(settingsFile().find("rules seen\n"), std::string::npos) << way;
  }
}

TEST_F(RulesCard, TheSettingsPanelOpensItAgainOverItself) {
  openMenu();
  settle();
  tap("settingsButton");
  run(1.1);
  tap("rulesButton");
  run(1.1);
  EXPECT_TRUE(shown("rulesPanel"));
  EXPECT_TRUE(shown("deviceSettingsCanvas"));
  pressBack();
  EXPECT_FALSE(shown("rulesPanel"));
  EXPECT_TRUE(shown("deviceSettingsCanvas")) << "the back key closes the card first";
}

TEST_F(RulesCard, SpeaksThePlayersLanguage) {
  setRegion("TR");
  openAsNewPlayer();
  EXPECT_EQ(textOf("rulesPanel/content/title"), "NASIL OYNANIR");
  EXPECT_EQ(textOf("rulesPanel/content/timeTitle"), "10 SANİYE");
}

}  // namespace
}  // namespace rps::testing
