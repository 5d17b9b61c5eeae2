/*
 * Checks how the effects and music switches act on the sound manager, by counting the play, stop,
 * pause and unpause events that reach the recording audio device. A switch set before the manager
 * starts is obeyed at the start; one changed later takes effect when applySwitches is called.
 * Effects are stopped, whereas music is paused so that it can go on from the same place. An
 * advert's pause and the music switch hold the music independently, and it sounds only when
 * neither does.
 */
#include <gtest/gtest.h>

#include "presentation/AudioManager.h"
#include "shared/Settings.h"
#include "support/GameFixture.h"

namespace rps {
namespace {

class AudioSwitchesTest : public testing::GameFixture {
 protected:
  AudioSwitchesTest() : GameFixture("rps-audio-switches-") {}
  void SetUp() override {
    GameFixture::SetUp();
    // The "sound off" lines that some tests look for are trace output, so tracing must be on
    // before the manager starts.
    log::setTracing(true);
  }
  void TearDown() override {
    log::setTracing(false);
    GameFixture::TearDown();
  }
  // A sound manager with the music, a click and a looping effect, started.
  AudioManager& start() {
    // The sounds are listed before the step, because the manager starts the music in that frame. A
    // test about the state at the start must therefore set its switches before calling this.
    ScreenObject& o = ScreenObject::create("AudioManager");
    o.setTag("music");
    auto& manager = o.addComponent<AudioManager>();
    manager.sounds = {{"backgroundSound", nullptr, 1, 1, true, nullptr},
                      {"clickSound", nullptr, 1, 1, false, nullptr},
                      {"searchingOpponent", nullptr, 1, 1, true, nullptr}};
    step();
    return manager;
  }
  int count(const std::string& name, const std::string& action) const {
    int n = 0;
    // Each match adds 1, over everything recorded since the test began, so a count includes the
    // music's first play.
    for (const auto& e : audio.events) n += e.name == name && e.action == action;
    return n;
  }
};

TEST_F(AudioSwitchesTest, WithTheEffectsOffAnEffectIsNotPlayedAtAllAndTheTraceSaysSo) {
  Settings::device.effects = false;
  AudioManager& manager = start();
  manager.Play("clickSound");
  EXPECT_EQ(count("clickSound", "play"), 0);
  EXPECT_TRUE(logged("sound off clickSound"));
  EXPECT_EQ(count("backgroundSound", "play"), 1);
}

// The looping effect would go on without end, so the switch has to stop it. The music has its own
// switch and is left alone.
TEST_F(AudioSwitchesTest, SwitchingTheEffectsOffStopsTheOneThatSounds) {
  AudioManager& manager = start();
  manager.Play("searchingOpponent");
  Settings::device.effects = false;
  manager.applySwitches();
  EXPECT_EQ(count("searchingOpponent", "stop"), 1);
  EXPECT_EQ(count("backgroundSound", "pause"), 0);
}

// The music never began, so switching it on must play it: there is nothing to unpause.
TEST_F(AudioSwitchesTest, MusicSwitchedOffAtStartFirstPlaysWhenSwitchedOn) {
  Settings::device.music = false;
  AudioManager& manager = start();
  EXPECT_EQ(count("backgroundSound", "play"), 0);
  EXPECT_TRUE(logged("sound off backgroundSound"));
  manager.Play("clickSound");
  EXPECT_EQ(count("clickSound", "play"), 1);
  Settings::device.music = true;
  manager.applySwitches();
  EXPECT_EQ(count("backgroundSound", "play"), 1);
}

// The play count stays at 1, the one from the start, which shows that the music was resumed and
// not begun again.
TEST_F(AudioSwitchesTest, MusicSwitchedOffHoldsWhereItIsAndGoesOnFromThere) {
  AudioManager& manager = start();
  Settings::device.music = false;
  manager.applySwitches();
  EXPECT_EQ(count("backgroundSound", "pause"), 1);
  Settings::device.music = true;
  manager.applySwitches();
  EXPECT_EQ(count("backgroundSound", "unpause"), 1);
  EXPECT_EQ(count("backgroundSound", "play"), 1);
}

// Pause and UnPause stand for an advert opening and closing. When the advert closes the switch
// still holds the music, so the single unpause comes only once the switch is on again.
TEST_F(AudioSwitchesTest, AnAdvertClosingDoesNotWakeMusicThatIsSwitchedOff) {
  AudioManager& manager = start();
  manager.Pause("backgroundSound");
  Settings::device.music = false;
  manager.applySwitches();
  manager.UnPause("backgroundSound");
  EXPECT_EQ(count("backgroundSound", "unpause"), 0);
  Settings::device.music = true;
  manager.applySwitches();
  EXPECT_EQ(count("backgroundSound", "unpause"), 1);
}

// The same two holds let go in the other order: the switch comes on first, and the advert's end is
// what resumes the music.
TEST_F(AudioSwitchesTest, MusicSwitchedOnDuringAnAdvertWaitsForTheAdvertToClose) {
  AudioManager& manager = start();
  Settings::device.music = false;
  manager.applySwitches();
  manager.Pause("backgroundSound");
  Settings::device.music = true;
  manager.applySwitches();
  EXPECT_EQ(count("backgroundSound", "unpause"), 0);
  manager.UnPause("backgroundSound");
  EXPECT_EQ(count("backgroundSound", "unpause"), 1);
}

}  // namespace
}  // namespace rps
