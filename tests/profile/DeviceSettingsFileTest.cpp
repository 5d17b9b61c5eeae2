#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "profile/DeviceSettingsFile.h"
#include "shared/Settings.h"
#include "support/CaseText.h"
#include "support/GameFixture.h"

namespace rps {
namespace {

// One text and what decoding it must give. The expected settings are compared only when ok is
// true, so refused rows leave them empty.
struct DecodeCase {
  const char* text;
  bool ok;
  DeviceSettings expected;
  // GoogleTest finds this friend by argument lookup and uses it to show the row's text when a case
  // fails.
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << testing::caseText(c.text); }
};

class DecodeDeviceSettings : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeDeviceSettings, ReadsKnownSettingsAndRefusesAnythingElse) {
  const DecodeCase& c = GetParam();
  DecodedDeviceSettings decoded = decodeDeviceSettings(c.text);
  // An assertion that stops the test, because the next step dereferences the optional.
  ASSERT_EQ(decoded.settings.has_value(), c.ok) << decoded.error;
  if (c.ok) {
    EXPECT_EQ(*decoded.settings, c.expected);
  } else {
    EXPECT_NE(decoded.error.find("is not a setting"), std::string::npos) << decoded.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DecodeDeviceSettings,
    ::testing::Values(
        DecodeCase{"", true, {}}, DecodeCase{"music off\n", true, {true, false, true, Language::Automatic}},
        DecodeCase{
            "effects off\r\nvibration off\r\nlanguage turkish\r\n", true, {false, true, false, Language::Turkish}},
        DecodeCase{"language english\n\nmusic on\n", true, {true, true, true, Language::English}},
        DecodeCase{"language auto", true, {}}, DecodeCase{"music maybe\n", false, {}},
        DecodeCase{"volume 3\n", false, {}}, DecodeCase{"music off now\n", false, {}}, DecodeCase{"music\n", false, {}},
        DecodeCase{"language klingon\n", false, {}}, DecodeCase{"Music off\n", false, {}},
        DecodeCase{"shake off\nrules seen\n", true, {true, true, true, Language::Automatic, false, true}},
        DecodeCase{"rules unseen\n", true, {}}, DecodeCase{"rules off\n", false, {}},
        DecodeCase{"shake seen\n", false, {}}));

TEST(EncodeDeviceSettings, EverySettingReadsBackAsWritten) {
  for (int bits = 0; bits < 32; ++bits)
    for (Language l : {Language::Automatic, Language::English, Language::Turkish}) {
      DeviceSettings s{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, l, (bits & 8) != 0, (bits & 16) != 0};
      DecodedDeviceSettings decoded = decodeDeviceSettings(encodeDeviceSettings(s));
      ASSERT_TRUE(decoded.settings) << decoded.error;
      EXPECT_EQ(*decoded.settings, s);
    }
}

class DeviceSettingsFileTest : public testing::GameFixture {
 protected:
  DeviceSettingsFileTest() : GameFixture("rps-device-settings-") {}
  void SetUp() override {
    GameFixture::SetUp();
    file = std::make_unique<DeviceSettingsFile>(dataDir.string());
  }
  void TearDown() override {
    file.reset();
    GameFixture::TearDown();
  }
  std::filesystem::path path() const { return dataDir / "device-settings.txt"; }
  // Binary mode keeps the line ends as given, so the kept-aside copy can be compared byte for
  // byte.
  void write(const std::string& text) { std::ofstream(path(), std::ios::binary) << text; }
  std::string read(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool errorLogged() const {
    for (const auto& l : lines)
      if (l.level == log::Level::Error) return true;
    return false;
  }
  std::unique_ptr<DeviceSettingsFile> file;
};

TEST_F(DeviceSettingsFileTest, AMissingFileMeansTheDefaultsAndWritesNothing) {
  // A value that differs from the default shows that Load sets the defaults itself instead of
  // leaving memory as it was.
  Settings::device.music = false;
  file->Load();
  EXPECT_EQ(Settings::device, DeviceSettings{});
  EXPECT_FALSE(std::filesystem::exists(path()));
  EXPECT_FALSE(errorLogged());
}

TEST_F(DeviceSettingsFileTest, SavedSettingsAreReadBackAtTheNextStart) {
  Settings::device = {false, false, true, Language::English, false, true};
  ASSERT_TRUE(file->Save());
  Settings::device = {};
  DeviceSettingsFile next(dataDir.string());
  next.Load();
  EXPECT_EQ(Settings::device, (DeviceSettings{false, false, true, Language::English, false, true}));
  EXPECT_EQ(read(path()), "effects off\nmusic off\nvibration on\nlanguage english\nshake off\nrules seen\n");
}

TEST_F(DeviceSettingsFileTest, TheSaveFileStaysOutOfIt) {
  saves->Load();
  const std::string save = read(dataDir / "ombrelunaQ.online");
  Settings::device.music = false;
  file->Save();
  EXPECT_EQ(read(dataDir / "ombrelunaQ.online"), save);
}

TEST_F(DeviceSettingsFileTest, AnUnreadableFileIsKeptAsideAndReplacedByTheDefaults) {
  // The first line is valid by itself, yet one bad line refuses the whole file: music must end at
  // its default, not off.
  write("music off\nvolume 11\n");
  file->Load();
  EXPECT_EQ(Settings::device, DeviceSettings{});
  EXPECT_TRUE(errorLogged());
  EXPECT_EQ(read(dataDir / "device-settings.txt.unreadable-1"), "music off\nvolume 11\n");
  EXPECT_EQ(read(path()), encodeDeviceSettings(DeviceSettings{}));
}

TEST_F(DeviceSettingsFileTest, AFileFarTooLargeIsKeptAsideToo) {
  write(std::string(10000, 'x'));
  file->Load();
  EXPECT_EQ(Settings::device, DeviceSettings{});
  EXPECT_TRUE(std::filesystem::exists(dataDir / "device-settings.txt.unreadable-1"));
  EXPECT_TRUE(errorLogged());
}

struct LanguageCase {
  Language language;
  const char* region;
  bool turkish;
  friend void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << "language " << static_cast<int>(c.language) << " region " << c.region;
  }
};

class ChosenLanguage : public ::testing::TestWithParam<LanguageCase> {
 protected:
  // The language and region are static, so without the reset they would leak into the next test.
  void TearDown() override { Settings::resetToStart(); }
};

TEST_P(ChosenLanguage, DecidesTheTextsOverTheRegion) {
  const LanguageCase& c = GetParam();
  Settings::device.language = c.language;
  Settings::meCountryCode = c.region;
  EXPECT_EQ(Settings::turkish(), c.turkish);
}

// Only the automatic language looks at the region: TR gives Turkish, US does not. An explicit
// choice wins, as with English in TR.
INSTANTIATE_TEST_SUITE_P(Regions, ChosenLanguage,
                         ::testing::Values(LanguageCase{Language::Automatic, "TR", true},
                                           LanguageCase{Language::Automatic, "US", false},
                                           LanguageCase{Language::English, "TR", false},
                                           LanguageCase{Language::Turkish, "US", true},
                                           LanguageCase{Language::Turkish, "TR", true}));

}  // namespace
}  // namespace rps
