#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/MixerChannel.h"
#include "engine/sdl/MixerClip.h"
#include "engine/sdl/MixerLibrary.h"
#include "platform/Assets.h"

namespace rps::sdltest {
namespace {

// A mono 16-bit tone as a WAV file.
std::string writeTone(const ScratchFolder& folder, const std::string& name, double seconds) {
  const uint32_t rate = 22050;
  // The fraction is dropped: 0.05 seconds at 22050 is 1102.5, so 1102 samples and 2204 bytes of
  // data.
  const uint32_t samples = static_cast<uint32_t>(seconds * rate);
  std::string wav;
  // WAV numbers are little-endian, so the low byte goes first whatever the byte order of the
  // machine.
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
  };
  wav += "RIFF";
  // The RIFF size counts what follows this field: the 44 byte header less its first 8 bytes, plus
  // two bytes a sample. A tone of 0.1 seconds has 2205 samples, which gives 36 + 4410 = 4446.
  put32(36 + samples * 2);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(rate);
  // Bytes per second, then bytes per sample frame, then bits per sample; with one channel of 16
  // bits the first two are twice the rate and 2.
  put32(rate * 2);
  put16(2);
  put16(16);
  wav += "data";
  put32(samples * 2);
  // Going through int16_t keeps the sign of the lower half of the wave; the peak of 8000 is well
  // inside the 16-bit range.
  for (uint32_t i = 0; i < samples; ++i)
    put16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
  return folder.write(name, wav);
}

class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver's name when audio is initialised, so this has to come first. The last
    // argument replaces a value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(mixer::open(error)) << error;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The same rate as writeTone's files, so the tones need no resampling.
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 512), 0) << Mix_GetError();
    device_ = std::make_unique<MixerAudioDevice>();
    tone_ = device_->loadClip(writeTone(folder_, "tone.wav", 5.0));
    ASSERT_TRUE(tone_);
  }
  void TearDown() override {
    tone_.reset();
    device_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<AudioChannel> channel(const std::string& name, bool loop = true, float volume = 1, float pitch = 1,
                                        AudioClipRef clip = nullptr) {
    ChannelSettings settings;
    settings.name = name;
    // A null clip means the default tone, so a channel without a clip cannot be made through this
    // helper.
    settings.clip = clip ? clip : tone_;
    settings.loop = loop;
    settings.volume = volume;
    settings.pitch = pitch;
    return device_->createChannel(settings);
  }
  static int mixerChannel(const AudioChannel& channel) {
    // The cast is to a reference, so a channel of another type throws and fails the test instead
    // of giving a wrong number.
    return dynamic_cast<const MixerChannel&>(channel).mixerChannel();
  }

  ScratchFolder folder_;
  std::unique_ptr<MixerAudioDevice> device_;
  AudioClipRef tone_;
};

TEST_F(MixerAudioDeviceTest, LoadsWavAndOggAndSaysWhenItCannot) {
  struct Case {
    const char* name;
    std::string path;
    bool loads;
  };
  const Case cases[] = {
      {"wav", writeTone(folder_, "short.wav", 0.1), true},
      {"ogg of the game", std::string(RPS_ASSET_DIR) + "/sounds/clickSound.ogg", true},
      {"missing", folder_.file("missing.ogg"), false},
      {"not a sound", folder_.write("words.wav", "these are words, not samples"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogLines log;
    AudioClipRef clip = device_->loadClip(c.path);
    EXPECT_EQ(clip != nullptr, c.loads);
    // A load that fails has to name its path in exactly one error line, and one that succeeds in
    // none.
    EXPECT_EQ(log.count(log::Level::Error, c.path), c.loads ? 0 : 1);
  }
}

// One call on a channel and the state it must leave. A step builds on the state left by the one
// before, so the order of a table matters.
struct Step {
  void (AudioChannel::*action)();
  const char* name;
  bool playing, paused;  // afterwards
};

TEST_F(MixerAudioDeviceTest, PlayPauseUnpauseAndStopAsTheGameExpects) {
  const Step steps[] = {
      {&AudioChannel::unpause, "unpause before playing", false, false},
      {&AudioChannel::pause, "pause before playing", false, false},
      {&AudioChannel::play, "play", true, false},
      {&AudioChannel::pause, "pause", false, true},
      {&AudioChannel::pause, "pause again", false, true},
      {&AudioChannel::unpause, "unpause", true, false},
      {&AudioChannel::unpause, "unpause again", true, false},
      {&AudioChannel::pause, "pause to play over", false, true},
      {&AudioChannel::play, "play while paused", true, false},
      {&AudioChannel::stop, "stop", false, false},
      {&AudioChannel::unpause, "unpause after stop", false, false},
      {&AudioChannel::pause, "pause", false, false},
      {&AudioChannel::stop, "stop again", false, false},
  };
  auto sound = channel("moveSound");
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    (sound.get()->*s.action)();
    EXPECT_EQ(sound->playing(), s.playing);
    EXPECT_EQ(sound->paused(), s.paused);
    // SDL_mixer counts a paused channel as playing, while AudioChannel keeps the two states apart;
    // hence either state is expected here.
    EXPECT_EQ(Mix_Playing(mixerChannel(*sound)) != 0, s.playing || s.paused);
    EXPECT_EQ(Mix_Paused(mixerChannel(*sound)) != 0, s.paused);
  }
}

TEST_F(MixerAudioDeviceTest, VolumeGoesOntoTheMixerScale) {
  struct Case {
    float volume;
    int mixer;
  };
  // The scale runs to 128, so 0.25 gives 32. Volumes outside 0 to 1 are held at the nearer end: 2
  // gives 128 and -1 gives 0.
  const Case cases[] = {{0, 0}, {0.25f, 32}, {0.5f, 64}, {1, MIX_MAX_VOLUME}, {2, MIX_MAX_VOLUME}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    auto sound = channel("clickSound", false, c.volume);
    sound->play();
    // A volume of -1 asks for the current value without changing it.
    EXPECT_EQ(Mix_Volume(mixerChannel(*sound), -1), c.mixer);
  }
}

TEST_F(MixerAudioDeviceTest, EverySoundHasAChannelOfItsOwn) {
  std::vector<std::unique_ptr<AudioChannel>> sounds;
  // Twenty is more than the eight channels SDL_mixer starts with, so the device has to obtain more
  // of them.
  for (int i = 0; i < 20; ++i) sounds.push_back(channel("pain" + std::to_string(i)));
  for (auto& s : sounds) s->play();
  std::set<int> numbers;
  for (auto& s : sounds) {
    EXPECT_TRUE(s->playing());
    numbers.insert(mixerChannel(*s));
  }
  EXPECT_EQ(numbers.size(), sounds.size());
  EXPECT_EQ(device_->channelsInUse(), 20);
}

TEST_F(MixerAudioDeviceTest, AChannelGoneIsSilencedAndHandedOutAgain) {
  auto kept = channel("backgroundSound");
  auto gone = channel("clickSound");
  kept->play();
  gone->play();
  // The number is read while the channel still exists; it is needed after the reset to ask the
  // mixer about it.
  int freed = mixerChannel(*gone);
  gone.reset();
  EXPECT_EQ(Mix_Playing(freed), 0);
  EXPECT_TRUE(kept->playing());
  EXPECT_EQ(device_->channelsInUse(), 1);
  auto next = channel("moveSound");
  EXPECT_EQ(mixerChannel(*next), freed);
}

TEST_F(MixerAudioDeviceTest, SoundWithoutAClipStaysSilent) {
  ChannelSettings settings;
  settings.name = "missing";
  auto sound = device_->createChannel(settings);
  sound->play();
  EXPECT_FALSE(sound->playing());
  sound->pause();
  EXPECT_FALSE(sound->paused());
}

TEST_F(MixerAudioDeviceTest, OtherPitchesAreNotedOnce) {
  LogLines log;
  auto normal = channel("clickSound", false, 1, 1);
  EXPECT_EQ(log.count(log::Level::Warning, "pitch"), 0);
  // The warning comes when the channel is created, before any play. The second odd pitch adds no
  // line, so the one warning names kagitSound.
  auto high = channel("kagitSound", false, 1, 1.2f);
  auto low = channel("makasSound", false, 1, 0.8f);
  EXPECT_EQ(log.count(log::Level::Warning, "pitch"), 1);
  EXPECT_EQ(log.count(log::Level::Warning, "kagitSound"), 1);
  high->play();
  EXPECT_TRUE(high->playing());
}

TEST_F(MixerAudioDeviceTest, OneShotEndsWhileALoopGoesOn) {
  AudioClipRef blip = device_->loadClip(writeTone(folder_, "blip.wav", 0.05));
  ASSERT_TRUE(blip);
  auto once = channel("clickSound", false, 1, 1, blip);
  // Both channels share the blip, so only the loop flag can explain why one ends and the other
  // goes on.
  auto looped = channel("backgroundSound", true, 1, 1, blip);
  once->play();
  looped->play();
  // The dummy driver plays in real time: wait (bounded) for the one-shot to run out.
  for (int i = 0; i < 500 && once->playing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(once->playing());
  EXPECT_FALSE(once->paused());
  EXPECT_TRUE(looped->playing());
}

TEST_F(MixerAudioDeviceTest, EachSoundFileIsReadOncePerRun) {
  std::string file = writeTone(folder_, "once.wav", 0.1);
  AudioClipRef first = device_->loadClip(file);
  EXPECT_EQ(device_->loadClip(file), first);
  // Clips are told apart by path, not by content: other.wav holds the same samples and is still a
  // clip of its own.
  EXPECT_NE(device_->loadClip(writeTone(folder_, "other.wav", 0.1)), first);
}

TEST_F(MixerAudioDeviceTest, SamplesThatCannotBeDecodedAreFoundWhenFirstPlayed) {
  // The length is given because the text holds zero bytes, at the first of which a plain C string
  // would end.
  std::string wav("RIFF\x10\0\0\0WAVEnot samples at all", 30);
  AudioClipRef broken = device_->loadClip(folder_.write("broken.wav", wav));
  ASSERT_TRUE(broken) << "the file looks like a WAV file until it is decoded";
  LogLines log;
  auto sound = channel("clickSound", false, 1, 1, broken);
  sound->play();
  // The second play checks that a failed decode is not reported again.
  sound->play();
  EXPECT_FALSE(sound->playing());
  EXPECT_EQ(log.count(log::Level::Warning, "broken.wav cannot be decoded"), 1);
}

TEST_F(MixerAudioDeviceTest, TheMusicIsStreamedAndPlaysLikeAnyOtherSound) {
  AudioClipRef music = device_->loadClip(std::string(RPS_ASSET_DIR) + "/sounds/backgroundSound.ogg");
  ASSERT_TRUE(music);
  // The order of creation matters: background takes the music stream here, before it plays, so
  // second finds it in use although it loops the same clip.
  auto background = channel("backgroundSound", true, 0.7f, 1, music);
  auto once = channel("clickSound", false, 1, 1, music);
  auto second = channel("searchingOpponent", true, 1, 1, music);
  EXPECT_TRUE(dynamic_cast<MixerChannel&>(*background).streamed());
  EXPECT_FALSE(dynamic_cast<MixerChannel&>(*once).streamed()) << "a clip played once is decoded";
  EXPECT_FALSE(dynamic_cast<MixerChannel&>(*second).streamed()) << "the mixer has one music stream";
  EXPECT_FALSE(dynamic_cast<MixerChannel&>(*channel("moveSound")).streamed()) << "a short loop is decoded";

  const Step steps[] = {
      {&AudioChannel::play, "play", true, false},       {&AudioChannel::pause, "pause", false, true},
      {&AudioChannel::unpause, "unpause", true, false}, {&AudioChannel::stop, "stop", false, false},
      {&AudioChannel::play, "play again", true, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    (background.get()->*s.action)();
    EXPECT_EQ(background->playing(), s.playing);
    EXPECT_EQ(background->paused(), s.paused);
    EXPECT_EQ(Mix_PlayingMusic() != 0, s.playing || s.paused);
  }
  // 0.7 of 128 is 89.6, which is rounded to 90 and not cut to 89.
  EXPECT_EQ(Mix_VolumeMusic(-1), 90);
  background.reset();
  EXPECT_EQ(Mix_PlayingMusic(), 0) << "a sound gone is silenced";
  // Destroying background also gave the stream back, so a new loop of the music can take it.
  EXPECT_TRUE(dynamic_cast<MixerChannel&>(*channel("backgroundSound", true, 1, 1, music)).streamed());
}

TEST_F(MixerAudioDeviceTest, WithAnEmptyRootSoundsComeFromTheWorkingFolder) {
  std::filesystem::create_directories(folder_.file("sounds"));
  writeTone(folder_, "sounds/tone.wav", 0.2);
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(folder_.file("").c_str()), 0);
  assets::setRoot("");
  AudioClipRef clip = device_->loadClip(assets::path("sounds/tone.wav"));
  auto sound = channel("clickSound", false, 1, 1, clip);
  if (clip) sound->play();  // decoded now, from the working folder
  // The working folder and the asset root belong to the whole process. Both are restored before
  // the clip is asserted, so a failed load does not leave later tests in the scratch folder.
  ASSERT_EQ(chdir(here), 0);
  assets::setRoot(RPS_ASSET_DIR);
  ASSERT_TRUE(clip);
  EXPECT_TRUE(sound->playing());
}

// The web page fetches the music after its first frame: until the file arrives, the music
// channel keeps what the game asked of it, and the file, once here, sounds accordingly.
TEST_F(MixerAudioDeviceTest, AnAwaitedMusicFileSoundsWhenItArrivesIfTheGameStillPlaysIt) {
  struct Case {
    const char* name;
    std::vector<void (AudioChannel::*)()> before;  // asked before the file is here
    bool playing, paused;                          // for the game, before and after it arrives
  };
  const Case cases[] = {
      {"played", {&AudioChannel::play}, true, false},
      {"never asked for (the music switch is off)", {}, false, false},
      {"played and held (the switch turned off)", {&AudioChannel::play, &AudioChannel::pause}, false, true},
      {"held and let go again", {&AudioChannel::play, &AudioChannel::pause, &AudioChannel::unpause}, true, false},
      {"played and stopped", {&AudioChannel::play, &AudioChannel::stop}, false, false},
  };
  const std::string game = std::string(RPS_ASSET_DIR) + "/sounds/backgroundSound.ogg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string late = folder.file("backgroundSound.ogg");
    MixerAudioDevice device;
    device.awaitFile(late);
    LogLines log;
    AudioClipRef clip = device.loadClip(late);
    ASSERT_TRUE(clip) << "an awaited file gives a clip before it is here";
    ChannelSettings settings{"backgroundSound", clip, 0.7f, 1, true};
    auto music = device.createChannel(settings);
    EXPECT_TRUE(dynamic_cast<MixerChannel&>(*music).streamed());
    for (auto action : c.before) (music.get()->*action)();
    EXPECT_EQ(music->playing(), c.playing);
    EXPECT_EQ(music->paused(), c.paused);
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "nothing sounds before the file is here";

    std::filesystem::copy_file(game, late);
    device.fileArrived(late);
    EXPECT_EQ(music->playing(), c.playing);
    EXPECT_EQ(music->paused(), c.paused);
    EXPECT_EQ(Mix_PlayingMusic() != 0, c.playing || c.paused);
    EXPECT_EQ(Mix_PausedMusic() != 0, c.paused);
    music->stop();
    music->play();
    EXPECT_TRUE(music->playing()) << "and it plays as any music from then on";
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(log.count(log::Level::Error, late) + log.count(log::Level::Warning, late), 0);
  }
}

TEST_F(MixerAudioDeviceTest, AnAwaitedFileThatIsHereOrArrivesBrokenIsLikeAnyOther) {
  ScratchFolder folder;
  const std::string here = writeTone(folder, "here.wav", 0.1);
  const std::string broken = folder.file("broken.ogg");
  MixerAudioDevice device;
  device.awaitFile(here);
  device.awaitFile(broken);
  AudioClipRef clip = device.loadClip(here);
  ASSERT_TRUE(clip);
  EXPECT_FALSE(static_cast<MixerClip*>(clip->data.get())->streamable()) << "a short file that is here is decoded";

  AudioClipRef late = device.loadClip(broken);
  ASSERT_TRUE(late);
  auto music = device.createChannel(ChannelSettings{"backgroundSound", late, 1, 1, true});
  music->play();
  folder.write("broken.ogg", "OggS but no music after all");
  LogLines log;
  device.fileArrived(broken);
  EXPECT_EQ(log.count(log::Level::Warning, broken), 1) << "the file that came cannot be streamed";
  EXPECT_FALSE(music->playing());
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  device.fileArrived(broken);
  EXPECT_EQ(log.count(log::Level::Warning, broken), 1) << "it arrives once";
}

}  // namespace
}  // namespace rps::sdltest
