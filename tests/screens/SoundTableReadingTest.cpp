// The sound table is read once for the asset folder in use: every later screen's sound manager
// gets its sounds without reading the file again, and a table that could not be read is looked
// for again by the next screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/sdl/SdlTestSupport.h"
#include "platform/Assets.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"
#include "screens/ScreenKit.h"

namespace rps {
namespace {

class SoundTableReading : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.file("sounds"));
    std::filesystem::create_directories(other.file("sounds"));
    assets::setRoot(folder.file(""));
  }
  void TearDown() override {
    assets::setRoot(RPS_ASSET_DIR);
    Runtime::reset();
  }
  // The names of the sounds a freshly built screen's sound manager knows.
  std::vector<std::string> soundsOfANewScreen() {
    Runtime::reset();
    kit::addServices();
    std::vector<std::string> names;
    ScreenObject* manager = scene::find("AudioManager", false);
    if (!manager) return names;
    for (const Sound& s : manager->getComponent<AudioManager>()->sounds) names.push_back(s.name);
    return names;
  }

  sdltest::ScratchFolder folder;
  sdltest::ScratchFolder other;
};

TEST_F(SoundTableReading, IsReadOnceForItsAssetFolder) {
  folder.write("sounds/sounds.tsv", "name\tfile\tvolume\tpitch\tloop\nclick\tsounds/click.wav\t1\t1\t0\n");
  EXPECT_EQ(soundsOfANewScreen(), std::vector<std::string>{"click"});
  folder.write("sounds/sounds.tsv", "pop\tsounds/pop.wav\t1\t1\t0\n");
  EXPECT_EQ(soundsOfANewScreen(), std::vector<std::string>{"click"}) << "the next screen reads the file again";

  other.write("sounds/sounds.tsv", "chime\tsounds/chime.wav\t0.5\t1\t0\nmusic\tsounds/music.ogg\t1\t1\t1\n");
  assets::setRoot(other.file(""));
  EXPECT_EQ(soundsOfANewScreen(), (std::vector<std::string>{"chime", "music"}));
}

TEST_F(SoundTableReading, AMissingTableIsLookedForAgainByTheNextScreen) {
  EXPECT_TRUE(soundsOfANewScreen().empty());
  folder.write("sounds/sounds.tsv", "click\tsounds/click.wav\t1\t1\t0\n");
  EXPECT_EQ(soundsOfANewScreen(), std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace rps
