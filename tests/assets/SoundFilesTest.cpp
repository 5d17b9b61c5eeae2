// The game's sound files: every named sound has a file in assets/sounds/ that SDL2_mixer
// decodes, of the length its moment in the game needs, unclipped and at one loudness; the
// loops wrap without a click; sounds.tsv, the table the game loads, lists them all.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kSoundDir = std::string(RPS_ASSET_DIR) + "/sounds/";
constexpr int kRate = 44100;

// Both length limits are in seconds and inclusive.
struct SoundCase {
  const char* name;
  bool loops;
  double minSeconds, maxSeconds;
};

// What each sound is for decides how long it may be.
const SoundCase kSounds[] = {
    {"backgroundSound", true, 40, 90}, {"clickSound", false, 0.01, 0.1}, {"earnedCoin", false, 0.1, 0.6},
    {"searchingOpponent", true, 2, 4}, {"vsSound", false, 1, 2},         {"shakeSound", false, 0.15, 0.4},
    {"moveSound", false, 0.25, 0.6},   {"tasSound", false, 0.1, 0.8},    {"kagitSound", false, 0.1, 0.8},
    {"makasSound", false, 0.1, 0.8},   {"pain1", false, 0.2, 1.5},       {"pain2", false, 0.2, 1.5},
    {"pain3", false, 0.2, 1.5},        {"pain4", false, 0.2, 1.5},       {"pain5", false, 0.2, 1.5},
    {"pain6", false, 0.2, 1.5},        {"pain7", false, 0.2, 1.5},       {"pain8", false, 0.2, 1.5},
    {"pain9", false, 0.2, 1.5},        {"pain10", false, 0.2, 1.5},      {"womanpain1", false, 0.2, 1.5},
    {"womanpain2", false, 0.2, 1.5},   {"womanpain3", false, 0.2, 1.5},  {"womanpain4", false, 0.2, 1.5},
    {"womanpain5", false, 0.2, 1.5},   {"womanpain6", false, 0.2, 1.5},  {"womanpain7", false, 0.2, 1.5},
    {"victorySound", false, 2, 3},
};

// GoogleTest finds this by the argument's type and prints the sound's name for a parameter instead
// of the raw bytes of the struct.
void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.name; }

// Full scale, 1.0, is 0 dB and a tenth of it is -20 dB. The floor keeps the logarithm finite:
// silence comes out as -180 dB.
double toDb(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// A sound decoded by SDL2_mixer into the device format: interleaved 16-bit frames.
class DecodedSound {
 public:
  // Copies the samples, so the chunk may be freed afterwards. alen counts bytes: one second of
  // stereo is 176400 bytes, 88200 samples or 44100 frames.
  DecodedSound(const Mix_Chunk& chunk, int channels)
      : channels_(channels),
        samples_(reinterpret_cast<const int16_t*>(chunk.abuf),
                 reinterpret_cast<const int16_t*>(chunk.abuf) + chunk.alen / sizeof(int16_t)) {}

  int frames() const { return static_cast<int>(samples_.size()) / channels_; }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
  const std::vector<int16_t>& samples() const { return samples_; }

  // The range must lie inside the sound, since nothing below checks the index.
  double peakDb(int firstFrame, int frameCount) const {
    double peak = 0;
    forEach(firstFrame, frameCount, [&](double v) { peak = std::max(peak, std::fabs(v)); });
    return toDb(peak);
  }
  double peakDb() const { return peakDb(0, frames()); }

  // The root mean square over the samples of all channels. For an empty sound the divisor is held
  // at 1, which avoids dividing by zero and gives -180 dB.
  double rmsDb() const {
    double sum = 0;
    forEach(0, frames(), [&](double v) { sum += v * v; });
    return toDb(std::sqrt(sum / std::max<size_t>(samples_.size(), 1)));
  }

  // The largest step between neighbouring frames over `frameCount` frames from `firstFrame`.
  double largestStep(int firstFrame, int frameCount) const {
    double step = 0;
    // Starts one frame late so that f - 1 stays within the range: 44 frames give 43 steps, and a
    // single frame gives 0. Channels are compared each with itself, never with one another.
    for (int f = firstFrame + 1; f < firstFrame + frameCount; ++f)
      for (int c = 0; c < channels_; ++c) step = std::max(step, std::fabs(value(f, c) - value(f - 1, c)));
    return step;
  }

  // The step a loop takes when it wraps from its last frame back to its first.
  double wrapStep() const {
    // Needs at least one frame, as it reads both the first and the last.
    double step = 0;
    for (int c = 0; c < channels_; ++c) step = std::max(step, std::fabs(value(0, c) - value(frames() - 1, c)));
    return step;
  }

 private:
  // Channels alternate within a frame, so in stereo frame 3, channel 1 is sample 7. Dividing by
  // 32768 maps -32768 to -1 and 32767 to just under 1.
  double value(int frame, int channel) const { return samples_[frame * channels_ + channel] / 32768.0; }

  template <typename F>
  void forEach(int firstFrame, int frameCount, F f) const {
    for (int fr = firstFrame; fr < firstFrame + frameCount; ++fr)
      for (int c = 0; c < channels_; ++c) f(value(fr, c));
  }

  int channels_;
  std::vector<int16_t> samples_;
};

// SDL2_mixer on the dummy audio driver, as the game opens it, for a whole suite.
class MixerFixture : public ::testing::Test {
 public:
  // Runs once for each suite, as opening the mixer for every test would be needless work. The
  // driver hint must come before SDL_Init, which picks the driver; the dummy one needs no sound
  // hardware.
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    // The device may differ from what was asked for. The rate must match because seconds() divides
    // by kRate, and the format because the bytes are read as 16-bit samples; the number of
    // channels is simply taken over.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    ASSERT_EQ(rate, kRate);
    ASSERT_EQ(format, AUDIO_S16SYS);
    channels_ = channels;
  }

  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }

 protected:
  // The decoded file; nothing, with a failure that names the file and the reason, when
  // SDL2_mixer cannot read it.
  static std::optional<DecodedSound> load(const std::string& name) {
    const std::string path = kSoundDir + name + ".ogg";
    // In spite of its name this call also decodes Ogg files, and it converts the result to the
    // format of the open device, so the mixer must be open first.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
      ADD_FAILURE() << path << ": " << Mix_GetError();
      return std::nullopt;
    }
    // The samples are copied out before the chunk is freed on the next line.
    DecodedSound decoded(*chunk, channels_);
    Mix_FreeChunk(chunk);
    return decoded;
  }

  // Static because the suite's set-up and load() are; the set-up overwrites the 2 with the
  // device's own count.
  static inline int channels_ = 2;
};

// Joins the open mixer with one SoundCase per test, so a failure concerns a single sound.
class SoundFilesTest : public MixerFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundFilesTest, DecodesToTheLengthItsMomentNeeds) {
  const SoundCase& sound = GetParam();
  const std::optional<DecodedSound> decoded = load(sound.name);
  ASSERT_TRUE(decoded);
  EXPECT_GE(decoded->seconds(), sound.minSeconds);
  EXPECT_LE(decoded->seconds(), sound.maxSeconds);
}

TEST_P(SoundFilesTest, NeverReachesFullScale) {
  const std::optional<DecodedSound> decoded = load(GetParam().name);
  ASSERT_TRUE(decoded);
  // -0.5 dB is about 0.944 of full scale, or a sample value near 30935, which leaves a little room
  // below clipping.
  EXPECT_LT(decoded->peakDb(), -0.5);
}

TEST_P(SoundFilesTest, StandsAtTheCommonLoudness) {
  const SoundCase& sound = GetParam();
  const std::optional<DecodedSound> decoded = load(sound.name);
  ASSERT_TRUE(decoded);
  // The effects share one level; the music sits a few dB under them.
  const bool music = std::string(sound.name) == "backgroundSound";
  // The windows are centred on -23 dB for the music and -19 dB for the effects, so the music lies
  // about 4 dB lower.
  const double low = music ? -26 : -21.5, high = music ? -20 : -16.5;
  EXPECT_GE(decoded->rmsDb(), low);
  EXPECT_LE(decoded->rmsDb(), high);
}

// The sound's name becomes part of the test's name, so names in the table must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EverySound, SoundFilesTest, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

// Filters the table by its loop flag, so a new looping sound gets the wrap test without further
// work.
std::vector<SoundCase> loopingSounds() {
  std::vector<SoundCase> loops;
  std::copy_if(std::begin(kSounds), std::end(kSounds), std::back_inserter(loops),
               [](const SoundCase& sound) { return sound.loops; });
  return loops;
}

// A suite of its own, so it can take only the loops as parameters; tests written for
// SoundFilesTest are not run again for it.
class LoopFilesTest : public SoundFilesTest {};

// A jump between the last and the first sample is heard as a click. Both ends must be quiet, and
// the wrap may be at most twice the largest step of the final millisecond: with 0.01 there, up to
// 0.02 passes.
TEST_P(LoopFilesTest, WrapsWithoutAClick) {
  const std::optional<DecodedSound> decoded = load(GetParam().name);
  ASSERT_TRUE(decoded);
  // Frames in a millisecond, rounded down from 44.1 to 44.
  const int ms = kRate / 1000;
  EXPECT_LT(decoded->peakDb(0, ms), -20) << "starts loud";
  EXPECT_LT(decoded->peakDb(decoded->frames() - ms, ms), -20) << "ends loud";
  // The wrap may step no further than the sound itself does just before it.
  EXPECT_LE(decoded->wrapStep(), 2 * decoded->largestStep(decoded->frames() - ms, ms));
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, LoopFilesTest, ::testing::ValuesIn(loopingSounds()),
                         [](const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

class CryFilesTest : public MixerFixture {};

// Compares the decoded samples, not the files, so one recording saved under two names is caught
// even if the files differ in their headers.
TEST_F(CryFilesTest, NoTwoCriesAreTheSameSound) {
  std::vector<std::pair<std::string, DecodedSound>> cries;
  for (const SoundCase& sound : kSounds) {
    const std::string name = sound.name;
    // The two prefixes are tested apart, because "womanpain1" does not begin with "pain".
    if (name.rfind("pain", 0) != 0 && name.rfind("womanpain", 0) != 0) continue;
    std::optional<DecodedSound> decoded = load(name);
    ASSERT_TRUE(decoded);
    cries.emplace_back(name, std::move(*decoded));
  }
  // b starts after a, so each pair is compared once and no cry with itself: 17 cries make 136
  // pairs.
  for (size_t a = 0; a < cries.size(); ++a)
    for (size_t b = a + 1; b < cries.size(); ++b)
      EXPECT_FALSE(cries[a].second.samples() == cries[b].second.samples())
          << cries[a].first << " and " << cries[b].first << " are the same sound";
}

// sounds.tsv: name, file under assets/, volume, pitch, loop; tab-separated.
struct TableRow {
  // The starting values of volume, pitch and loop are outside what the table test accepts, so a
  // row that was never filled cannot pass.
  std::string file;
  double volume = -1, pitch = 0;
  int loop = -1;
  int count = 0;
};

// Rows are keyed by name. A repeated name overwrites the earlier values but raises the count, and
// a blank line becomes a row with an empty name, which upsets the size check. A file that cannot
// be opened gives an empty map.
std::map<std::string, TableRow> readTable() {
  std::map<std::string, TableRow> rows;
  std::ifstream in(kSoundDir + "sounds.tsv");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, file, volume, pitch, loop;
    std::getline(fields, name, '\t');
    std::getline(fields, file, '\t');
    std::getline(fields, volume, '\t');
    std::getline(fields, pitch, '\t');
    std::getline(fields, loop, '\t');
    TableRow& row = rows[name];
    row.file = file;
    // A missing volume reads as 0 and so fails the test for more than 0.
    row.volume = std::atof(volume.c_str());
    row.pitch = std::atof(pitch.c_str());
    // An empty field must not go through atoi, which would give 0, the valid value for a sound
    // that does not loop.
    row.loop = loop.empty() ? -1 : std::atoi(loop.c_str());
    ++row.count;
  }
  return rows;
}

TEST(SoundTable, ListsEverySoundOnceWithItsFileAndLoopFlag) {
  const std::map<std::string, TableRow> rows = readTable();
  for (const SoundCase& sound : kSounds) {
    SCOPED_TRACE(sound.name);
    auto it = rows.find(sound.name);
    ASSERT_TRUE(it != rows.end()) << "no line for " << sound.name;
    const TableRow& row = it->second;
    EXPECT_EQ(row.count, 1);
    EXPECT_EQ(row.file, std::string("sounds/") + sound.name + ".ogg");
    EXPECT_GT(row.volume, 0);
    EXPECT_LE(row.volume, 1);
    EXPECT_EQ(row.pitch, 1);
    EXPECT_EQ(row.loop, sound.loops ? 1 : 0);
  }
  // Every known sound was found above, so equal sizes mean that the table has no further names.
  EXPECT_EQ(rows.size(), std::size(kSounds)) << "the table names a sound the game does not have";
}

}  // namespace
