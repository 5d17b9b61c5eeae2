// The player hears once, in their language, through the screen's warning pop-up, that their
// progress is not being saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "menu/MenuFixture.h"
#include "menu/UnsavedProgressWarning.h"
#include "platform/Storage.h"

namespace rps::testing {
namespace {

class UnsavedProgress : public MenuFixture {
 protected:
  bool menuWarningShown() { return shown("warningCanvas"); }
  // Another game holds the data folder: this one plays on without saving.
  void anotherGameOwnsTheFolder() {
    // The lock has to be taken first, so that the claim by this game's own save manager fails. It
    // is held in a member and so lasts beyond this function, until it is reset or the test ends.
    otherGame = std::make_unique<storage::FolderLock>(dataDir.string());
    ASSERT_FALSE(saves->claimFolder());
  }
  std::unique_ptr<storage::FolderLock> otherGame;
};

TEST_F(UnsavedProgress, NothingIsShownWhileSavesWork) {
  ASSERT_TRUE(saves->claimFolder());
  openMenu();
  run(1.0);
  EXPECT_FALSE(menuWarningShown());
}

struct LanguageCase {
  std::string region;
  std::string text;
};

TEST_F(UnsavedProgress, TheMenuTellsThePlayerInTheirLanguage) {
  for (const LanguageCase& c :
       {LanguageCase{"TR", "ILERLEME KAYDEDILEMIYOR!"}, LanguageCase{"US", "Progress cannot be saved!"}}) {
    SCOPED_TRACE(c.region);
    restartRuntime();
    saves = std::make_unique<SaveManager>(dataDir.string());
    SaveManager::registerInstance(saves.get());
    setRegion(c.region);
    anotherGameOwnsTheFolder();
    openMenu();
    run(0.1);
    ASSERT_TRUE(menuWarningShown());
    EXPECT_EQ(textOf("warningCanvas/wt"), c.text);
    otherGame.reset();
  }
}

// Three seconds are enough for the pop-up to go away by itself. The later save fails because the
// folder was never claimed, yet neither it nor the change of screen brings the warning back.
TEST_F(UnsavedProgress, ThePlayerIsToldOnceASession) {
  anotherGameOwnsTheFolder();
  openMenu();
  run(0.1);
  ASSERT_TRUE(menuWarningShown());
  run(3.0);
  ASSERT_FALSE(menuWarningShown());
  saves->Save();
  run(0.5);
  EXPECT_FALSE(menuWarningShown()) << "a later failed save says nothing more";
  Screens::load("GameScreen");
  run(0.5);
  EXPECT_FALSE(shown("warningCanvas")) << "nor does the next screen";
}

// Saving works while the menu is open, so the one warning is still unused when the match starts.
// Removing the data folder makes the next save fail. No region is set, so the English text is
// expected.
TEST_F(UnsavedProgress, ASaveThatFailsDuringAMatchIsToldOnTheMatchScreen) {
  openMenu();
  Screens::load("GameScreen");
  run(0.5);
  ASSERT_FALSE(shown("warningCanvas"));
  std::filesystem::remove_all(dataDir);
  saves->Load().playerCoin += 200;
  EXPECT_FALSE(saves->Save());
  run(0.1);
  ASSERT_TRUE(shown("warningCanvas"));
  EXPECT_EQ(textOf("warningCanvas/wt"), "Progress cannot be saved!");
}

}  // namespace
}  // namespace rps::testing
