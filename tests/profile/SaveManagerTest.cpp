#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../engine/storage/ChildProcess.h"
#include "../engine/storage/TempFolder.h"
#include "BuildSettings.h"
#include "platform/Log.h"
#include "platform/ObjectStream.h"
#include "profile/SaveManager.h"

namespace rps {
namespace {

using Bytes = std::vector<std::uint8_t>;
using rps::savetest::fileBytes;
using rps::savetest::fileExists;
using rps::savetest::runInChild;
using rps::savetest::TempFolder;
using rps::savetest::writeBytes;

// A captured log call. Equality covers level and text, so a test can compare the whole log, order
// included, with one expected list.
struct LogLine {
  log::Level level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

// Lets GoogleTest print a readable line when two logs differ.
std::ostream& operator<<(std::ostream& out, const LogLine& line) {
  return out << log::levelLetter(line.level) << " " << line.text;
}

const LogLine kDataSaved{log::Level::Info, "Data saved"};
const LogLine kFileCreated{log::Level::Warning, "Save dosyası yaratıldı!"};

class SaveManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // setSink returns the sink it replaces, which TearDown puts back. The lambda holds this, so it
    // must not stay installed once the fixture is gone.
    previousSink_ = log::setSink([this](log::Level level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  void TearDown() override { log::setSink(std::move(previousSink_)); }

  std::vector<LogLine> errorLines() const {
    std::vector<LogLine> errors;
    for (const LogLine& line : lines) {
      if (line.level == log::Level::Error) errors.push_back(line);
    }
    return errors;
  }

  // Decodes the file directly instead of going through a SaveManager, so the answer is what the
  // disk holds. If decoding fails, the test is marked as failed and a default record is returned
  // rather than dereferencing an empty optional.
  PlayerData fileRecord() const {
    DecodedPlayerData decoded = decodePlayerData(fileBytes(savePath));
    EXPECT_TRUE(decoded.data) << decoded.error;
    return decoded.data.value_or(PlayerData{});
  }

  TempFolder folder;
  // Built from folder, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  std::string savePath = folder.path() + "/ombrelunaQ.online";
  std::vector<LogLine> lines;

 private:
  log::Sink previousSink_;
};

// A record that differs from a new one in its flags too, so a load that silently fell back to the
// defaults would be noticed.
PlayerData guest(std::int32_t coins, std::optional<std::string> name) {
  PlayerData data;
  data.playerCoin = coins;
  data.isGuestPlayer = true;
  data.likedInstagram = true;
  data.guestPlayerName = std::move(name);
  return data;
}

// Puts the text's length before it in groups of seven bits, lowest group first, with the high bit
// set while more follow. A length of 200 becomes C8 01; below 128 a single byte is enough.
Bytes lengthPrefixed(const std::string& text) {
  Bytes bytes;
  std::size_t length = text.size();
  for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
  bytes.push_back(static_cast<std::uint8_t>(length));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

TEST_F(SaveManagerTest, FirstStartCreatesTheFileWithANewRecord) {
  SaveManager saves(folder.path());
  PlayerData& loaded = saves.Load();
  EXPECT_EQ(loaded, PlayerData{});
  EXPECT_EQ(loaded.playerCoin, 100);
  EXPECT_EQ(loaded.guestPlayerName, std::string());
  // The order matters: the record is saved first, and only then is the file reported as created.
  EXPECT_EQ(lines, (std::vector<LogLine>{kDataSaved, kFileCreated}));
  EXPECT_EQ(fileRecord(), PlayerData{});
}

TEST_F(SaveManagerTest, TheNewRecordFileHasTheGoldenBytes) {
  SaveManager saves(folder.path());
  saves.Load();
  Bytes file = fileBytes(savePath);
  const Bytes library = lengthPrefixed(build::kSaveLibraryName);
  // The library name comes from the build settings, so its length is added to the fixed 155 bytes.
  // For the same reason the last bytes are counted from the end of the file.
  ASSERT_EQ(file.size(), 155 + library.size());
  EXPECT_EQ(Bytes(file.begin() + 18, file.begin() + 22), Bytes({0x02, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Bytes(file.begin() + 22, file.begin() + 22 + library.size()), library);
  EXPECT_EQ(Bytes(file.end() - 15, file.end()),
            Bytes({0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x03, 0x00, 0x00, 0x00, 0x00, 0x0B}));
}

TEST_F(SaveManagerTest, LoadTakesTheRecordOfTheFile) {
  writeBytes(savePath, encodePlayerData(guest(-40, "MISAFIR0042")));
  SaveManager saves(folder.path());
  // A different value in memory shows that the file's record replaces it. The negative purse of
  // -40 must come through unchanged.
  saves.playerData.playerCoin = 5;
  EXPECT_EQ(saves.Load(), guest(-40, "MISAFIR0042"));
  EXPECT_EQ(saves.playerData, guest(-40, "MISAFIR0042"));
  EXPECT_TRUE(lines.empty());
}

TEST_F(SaveManagerTest, SaveWritesTheRecordInMemory) {
  SaveManager saves(folder.path());
  saves.playerData = guest(350, "GUEST7777");
  EXPECT_TRUE(saves.Save());
  EXPECT_EQ(lines, (std::vector<LogLine>{kDataSaved}));
  EXPECT_EQ(fileRecord(), guest(350, "GUEST7777"));
}

TEST_F(SaveManagerTest, AShorterSaveLeavesNoStaleTail) {
  SaveManager saves(folder.path());
  saves.playerData = guest(1, "GUEST123456");
  saves.Save();
  // Two letters shorter than the name before. Comparing the whole file would reveal two old bytes
  // left at its end.
  saves.playerData = guest(1, "GUEST1234");
  saves.Save();
  EXPECT_EQ(fileBytes(savePath), encodePlayerData(guest(1, "GUEST1234")));
}

TEST_F(SaveManagerTest, AFileWithStaleBytesAfterTheEndStillLoads) {
  // What the old game left behind: a 9-letter name written over an 11-letter one in place.
  Bytes file = encodePlayerData(guest(10, "GUEST123456"));
  // Both names need one length byte, so the encodings differ by exactly the two letters. Copying
  // the shorter over the longer leaves two old bytes after the end, which the decoder has to
  // ignore.
  Bytes shorter = encodePlayerData(guest(20, "GUEST1234"));
  ASSERT_EQ(file.size(), shorter.size() + 2);
  std::copy(shorter.begin(), shorter.end(), file.begin());
  writeBytes(savePath, file);

  SaveManager saves(folder.path());
  EXPECT_EQ(saves.Load(), guest(20, "GUEST1234"));
  EXPECT_TRUE(errorLines().empty());
}

// A name that is absent and a name that is empty are two different states. Each is read back by a
// fresh manager, so neither may turn into the other on the way through the file.
TEST_F(SaveManagerTest, AbsentAndEmptyNamesStayApart) {
  SaveManager saves(folder.path());
  saves.playerData.guestPlayerName = std::nullopt;
  saves.Save();
  Bytes absent = fileBytes(savePath);
  EXPECT_EQ(Bytes(absent.end() - 2, absent.end()), Bytes({0x0A, 0x0B}));
  EXPECT_EQ(SaveManager(folder.path()).Load().guestPlayerName, std::nullopt);

  saves.playerData.guestPlayerName = std::string();
  saves.Save();
  EXPECT_EQ(SaveManager(folder.path()).Load().guestPlayerName, std::string());
}

TEST_F(SaveManagerTest, TwoSavesWithoutAChangeGiveTheSameFile) {
  SaveManager saves(folder.path());
  saves.playerData = guest(123, "MISAFIR9876");
  saves.Save();
  Bytes first = fileBytes(savePath);
  saves.Save();
  EXPECT_EQ(fileBytes(savePath), first);
}

// Removing deletes the file but leaves the record in memory. The next Load finds no file and
// writes that record out, so the 250 coins return instead of the 100 of a new player.
TEST_F(SaveManagerTest, RemoveThenLoadWritesBackTheRecordInMemory) {
  SaveManager saves(folder.path());
  saves.Load();
  saves.playerData.playerCoin = 250;
  saves.playerData.likedYoutube = true;
  saves.Save();
  lines.clear();

  saves.RemoveData();
  EXPECT_FALSE(fileExists(savePath));
  EXPECT_EQ(saves.playerData.playerCoin, 250);
  saves.Load();
  EXPECT_EQ(lines, (std::vector<LogLine>{{log::Level::Warning, "Save dosyası silindi!"}, kDataSaved, kFileCreated}));
  EXPECT_EQ(fileRecord().playerCoin, 250);
  EXPECT_TRUE(fileRecord().likedYoutube);
}

TEST_F(SaveManagerTest, RemoveWithoutAFileOnlyWarns) {
  SaveManager saves(folder.path());
  saves.RemoveData();
  EXPECT_EQ(lines, (std::vector<LogLine>{{log::Level::Warning, "Silinecek bir dosya yok!"}}));
  EXPECT_FALSE(fileExists(savePath));
}

// Encodes a new record and parses it back into its general object form, which the bad-file rows
// can then alter one detail at a time.
objectstream::Object playerObject() {
  objectstream::ReadResult read = [] {
    Bytes bytes = encodePlayerData(PlayerData{});
    return objectstream::read(bytes.data(), bytes.size());
  }();
  return *read.object;
}

// Replaces one member and writes the stream again, so the result is well formed but has the wrong
// type at that place. The index must match the record's order: the rows use 0 for the coins, 2 for
// likedInstagram and 5 for the name.
Bytes withMember(std::size_t index, objectstream::Member member) {
  objectstream::Object object = playerObject();
  object.members[index] = std::move(member);
  return objectstream::write(object);
}

Bytes randomBytes(std::size_t size) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 generator(20240611);
  Bytes bytes(size);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
  return bytes;
}

struct UnreadableCase {
  const char* label;
  Bytes bytes;
};

// Files that must be refused for different reasons: damaged streams, foreign content, well-formed
// streams with a wrong class, type or member count, and one that is a single byte over the size
// limit.
std::vector<UnreadableCase> unreadableFiles() {
  Bytes whole = encodePlayerData(guest(900, "GUEST0001"));
  objectstream::Object otherClass = playerObject();
  otherClass.className = "Settings";
  objectstream::Object missingMember = playerObject();
  missingMember.members.pop_back();
  const std::string json = R"({"playerCoin":100})";
  return {
      {"empty", {}},
      {"cut short", Bytes(whole.begin(), whole.begin() + 100)},
      {"no end record", Bytes(whole.begin(), whole.end() - 1)},
      {"random bytes", randomBytes(200)},
      {"another format", Bytes(json.begin(), json.end())},
      {"coins as a boolean", withMember(0, objectstream::Member::ofBoolean("playerCoin", true))},
      {"flag as a text", withMember(2, objectstream::Member::ofText("likedInstagram", "yes"))},
      {"name as a number", withMember(5, objectstream::Member::ofInt32("guestPlayerName", 3))},
      {"another class", objectstream::write(otherClass)},
      {"a member missing", objectstream::write(missingMember)},
      {"far too large", Bytes(kMaxSaveFileBytes + 1, 0)},
  };
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideAndReplaced) {
  for (const UnreadableCase& row : unreadableFiles()) {
    SCOPED_TRACE(row.label);
    lines.clear();
    writeBytes(savePath, row.bytes);
    SaveManager saves(folder.path());
    // 777 is neither the 100 of a new record nor the 900 of the damaged files, so finding it
    // afterwards proves that the record in memory was used.
    saves.playerData.playerCoin = 777;

    EXPECT_EQ(saves.Load().playerCoin, 777);

    const std::string keptPath = savePath + ".unreadable-1";
    EXPECT_EQ(fileBytes(keptPath), row.bytes);
    ASSERT_EQ(errorLines().size(), 1u);
    EXPECT_NE(errorLines()[0].text.find("kept aside as " + keptPath), std::string::npos) << errorLines()[0].text;
    // The created line comes last, after the bad file was moved aside and the replacement was
    // saved.
    EXPECT_EQ(lines.back(), kFileCreated);
    EXPECT_EQ(fileRecord().playerCoin, 777);
    // Frees the number again, so that the next row also finds its file under unreadable-1.
    std::filesystem::remove(keptPath);
  }
}

// The kept files are numbered, so the second bad file takes the next number and the first one's
// bytes stay as they were.
TEST_F(SaveManagerTest, ASecondUnreadableFileDoesNotReplaceTheFirstKeptOne) {
  writeBytes(savePath, {1, 2, 3});
  SaveManager(folder.path()).Load();
  writeBytes(savePath, {4, 5});
  SaveManager(folder.path()).Load();
  EXPECT_EQ(fileBytes(savePath + ".unreadable-1"), Bytes({1, 2, 3}));
  EXPECT_EQ(fileBytes(savePath + ".unreadable-2"), Bytes({4, 5}));
}

TEST_F(SaveManagerTest, AMissingFolderGivesErrorLinesAndTheGameGoesOn) {
  SaveManager saves(folder.file("not-there"));
  saves.playerData.playerCoin = 42;
  EXPECT_EQ(saves.Load().playerCoin, 42);
  EXPECT_FALSE(saves.Save());
  // One error comes from Load, which tries to write the new record, and one from the explicit
  // Save. The record in memory has to outlast both.
  ASSERT_EQ(errorLines().size(), 2u);
  EXPECT_NE(errorLines()[0].text.find("could not be written"), std::string::npos);
  for (const LogLine& line : lines) EXPECT_NE(line, kFileCreated);
  EXPECT_EQ(saves.playerData.playerCoin, 42);
}

// Going to the background writes the record only when it differs from what the manager last
// read, wrote or removed.
struct FlushCase {
  const char* name;
  std::function<void(SaveManager&)> before;
  bool written;
};

// Each row starts from the same good file and a new manager, brings it into some state, then asks
// for a save on leaving. A removed file must stay removed, and a manager that has read nothing
// must not write its default record over the player's.
TEST_F(SaveManagerTest, SaveIfChangedWritesOnlyARecordTheFileDoesNotHold) {
  const FlushCase cases[] = {
      {"nothing read yet", [](SaveManager&) {}, false},
      {"read, unchanged", [](SaveManager& s) { s.Load(); }, false},
      {"read, then changed without a save",
       [](SaveManager& s) {
         s.Load();
         s.playerData.playerCoin += 100;
       },
       true},
      {"changed and saved",
       [](SaveManager& s) {
         s.Load();
         s.playerData.playerCoin += 100;
         s.Save();
       },
       false},
      {"removed on purpose",
       [](SaveManager& s) {
         s.Load();
         s.RemoveData();
       },
       false},
  };
  for (const FlushCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(savePath, encodePlayerData(guest(60, "GUEST6060")));
    SaveManager saves(folder.path());
    c.before(saves);
    // Taken after the row's own step, since that step may itself have saved or removed the file.
    const bool existed = fileExists(savePath);
    const Bytes onDisk = existed ? fileBytes(savePath) : Bytes{};
    lines.clear();
    // True also when there was nothing to write: the result reports a failure, not whether a write
    // took place.
    EXPECT_TRUE(saves.SaveIfChanged());
    EXPECT_EQ(lines == std::vector<LogLine>{kDataSaved}, c.written);
    if (c.written)
      EXPECT_EQ(fileRecord(), saves.playerData);
    else if (existed)
      EXPECT_EQ(fileBytes(savePath), onDisk);
    else
      EXPECT_FALSE(fileExists(savePath));
  }
}

TEST_F(SaveManagerTest, ARecordThatCouldNotBeSavedIsWrittenWhenTheAppGoesAway) {
  const std::string later = folder.file("later");
  SaveManager saves(later);
  saves.Load();  // the folder is missing: the new record cannot be written
  saves.playerData.playerCoin = 300;
  // A failed write must not count as written. The record still differs from what the disk holds,
  // so the same call succeeds once the folder exists.
  EXPECT_FALSE(saves.SaveIfChanged());
  std::filesystem::create_directory(later);
  lines.clear();
  EXPECT_TRUE(saves.SaveIfChanged());
  EXPECT_EQ(lines, std::vector<LogLine>{kDataSaved});
  EXPECT_EQ(decodePlayerData(fileBytes(later + "/ombrelunaQ.online")).data->playerCoin, 300);
}

// A folder at the save's name cannot be read as a file. It must be neither renamed nor replaced,
// and the game goes on with the defaults after one error line.
TEST_F(SaveManagerTest, ASaveFileThatIsAFolderIsLeftAlone) {
  std::filesystem::create_directory(savePath);
  SaveManager saves(folder.path());
  EXPECT_EQ(saves.Load(), PlayerData{});
  ASSERT_EQ(errorLines().size(), 1u);
  EXPECT_NE(errorLines()[0].text.find("could not be read"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(savePath));
  EXPECT_FALSE(fileExists(savePath + ".unreadable-1"));
}

// The checks run in a child that is not root, where the folder's mode really holds.
TEST_F(SaveManagerTest, AReadOnlyFolderKeepsItsFilesAndTheGameGoesOn) {
  const Bytes good = encodePlayerData(guest(60, "GUEST6060"));
  writeBytes(savePath, good);
  ::chmod(folder.path().c_str(), 0555);
  // The child reports in words which check went wrong, and an empty answer means that they all
  // held. The parent compares the file only after the folder's mode has been restored.
  std::string answer = runInChild(
      [&]() -> std::string {
        SaveManager saves(folder.path());
        if (saves.Load() != guest(60, "GUEST6060")) return "the file was not read";
        saves.playerData.playerCoin += 100;
        if (saves.Save()) return "a save into a read-only folder was reported as done";
        // The 60 coins from the file plus the 100 just added: a failed save must not roll memory
        // back.
        if (saves.playerData.playerCoin != 160) return "the record in memory was lost";
        if (errorLines().size() != 1) return "expected one error line for the failed save";
        return {};
      },
      rps::savetest::ChildRights::NotRoot);
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(fileBytes(savePath), good);
}

// If the bad file cannot be moved aside, writing a new record would destroy the only copy. So Load
// has to give up the save as well, log a single error and leave the 64 bytes as they are.
TEST_F(SaveManagerTest, AnUnreadableFileInAReadOnlyFolderIsNeverOverwritten) {
  const Bytes broken = randomBytes(64);
  writeBytes(savePath, broken);
  ::chmod(folder.path().c_str(), 0555);
  std::string answer = runInChild(
      [&]() -> std::string {
        SaveManager saves(folder.path());
        if (saves.Load() != PlayerData{}) return "the record in memory changed";
        if (errorLines().size() != 1) return "expected one error line";
        if (errorLines()[0].text.find("could not be kept aside") == std::string::npos) {
          return "error line: " + errorLines()[0].text;
        }
        for (const LogLine& line : lines) {
          if (line == kDataSaved) return "something was saved";
        }
        return {};
      },
      rps::savetest::ChildRights::NotRoot);
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(fileBytes(savePath), broken);
}

TEST_F(SaveManagerTest, AKillDuringASaveNeverLeavesAnUnloadableFile) {
  // Records of very different length, so a file holding parts of both could not pass for either
  // one.
  const PlayerData longName = guest(1, std::string(300, 'L'));
  const PlayerData shortName = guest(2, "S");
  for (int round = 0; round < 20; ++round) {
    bool childSaved = rps::savetest::killDuringSaves(
        [&](int i) {
          // Replaces the fixture's sink inside the child, so its log calls are dropped.
          log::setSink([](log::Level, std::string_view) {});
          SaveManager saves(folder.path());
          saves.playerData = i % 2 == 0 ? longName : shortName;
          saves.Save();
        },
        round % 4);
    ASSERT_TRUE(childSaved) << "round " << round;

    lines.clear();
    PlayerData loaded = SaveManager(folder.path()).Load();
    // Either record is right, since the kill may fall before or after a replacement. A default
    // record matches neither, so a lost file would fail here too.
    EXPECT_TRUE(loaded == longName || loaded == shortName) << "round " << round;
    // The message is built only when the check fails, so the first error line is there whenever it
    // is read.
    EXPECT_TRUE(errorLines().empty()) << "round " << round << ": " << errorLines()[0];
  }
}

// Save files kept in tests/data/save; new-record.online is byte for byte what Mono's
// BinaryFormatter writes for a new PlayerData in a library named Assembly-CSharp.
TEST(SaveFixtures, TheNewRecordIsWhatDotNetWrites) {
  EXPECT_EQ(fileBytes(RPS_TEST_DATA_DIR "/save/new-record.online"), encodePlayerData(PlayerData{}));
}

// Reads the kept files with the decoder alone. They cover a new record, a negative purse with an
// absent name, and old bytes after the end.
TEST(SaveFixtures, EveryKeptSaveFileLoads) {
  const std::vector<std::pair<const char*, PlayerData>> cases = {
      {"new-record.online", PlayerData{}},
      {"guest-absent-name.online",
       [] {
         PlayerData data;
         data.playerCoin = -3;
         data.isGuestPlayer = true;
         data.guestPlayerName = std::nullopt;
         return data;
       }()},
      {"stale-tail.online",
       [] {
         PlayerData data;
         data.guestPlayerName = "GUEST1234";
         return data;
       }()},
  };
  for (const auto& [name, expected] : cases) {
    DecodedPlayerData decoded = decodePlayerData(fileBytes(std::string(RPS_TEST_DATA_DIR "/save/") + name));
    ASSERT_TRUE(decoded.data) << name << ": " << decoded.error;
    EXPECT_EQ(*decoded.data, expected) << name;
  }
}

// ---- a data folder that cannot be saved to --------------------------------------------------

TEST_F(SaveManagerTest, TheSecondGameOnAFolderSaysSoAndPlaysOnWithoutSaving) {
  const Bytes owned = encodePlayerData(guest(500, "GUEST5000"));
  writeBytes(savePath, owned);
  SaveManager owner(folder.path());
  ASSERT_TRUE(owner.claimFolder());
  SaveManager second(folder.path());
  EXPECT_FALSE(second.claimFolder());
  ASSERT_EQ(errorLines().size(), 1u);
  EXPECT_NE(errorLines()[0].text.find("Another game is using the data folder " + folder.path()), std::string::npos);

  EXPECT_EQ(second.Load(), guest(500, "GUEST5000")) << "it starts from the saved record";
  // The change is made through the reference that Load returns: 500 + 200 = 700. The later Load
  // must return this memory and not read the file's 500 again.
  second.Load().playerCoin += 200;
  EXPECT_FALSE(second.Save());
  EXPECT_EQ(second.Load().playerCoin, 700) << "its own session goes on from memory";
  second.RemoveData();
  EXPECT_EQ(fileBytes(savePath), owned);

  owner.Load().playerCoin = 600;
  EXPECT_TRUE(owner.Save());
  EXPECT_EQ(fileRecord().playerCoin, 600);
  // Asking for the notice also clears it, so the second call is false. The owner's saves
  // succeeded, so it has nothing to tell.
  EXPECT_TRUE(second.takeUnsavedNotice());
  EXPECT_FALSE(second.takeUnsavedNotice()) << "told once";
  EXPECT_FALSE(owner.takeUnsavedNotice());
}

// A folder its user may write but not list (mode 0300): the lock file inside it still locks, so
// of two games on it exactly one saves.
TEST_F(SaveManagerTest, OfTwoGamesOnAFolderThatCannotBeListedExactlyOneSaves) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder.path().c_str(), savetest::kNobody, savetest::kNobody), 0);
  }
  ASSERT_EQ(::chmod(folder.path().c_str(), 0300), 0);
  std::string failure = runInChild(
      [this] {
        SaveManager first(folder.path());
        SaveManager second(folder.path());
        if (!first.claimFolder()) return std::string("the first game did not get the folder");
        if (second.claimFolder()) return std::string("the second game got the folder too");
        first.Load().playerCoin = 111;
        second.Load().playerCoin = 222;
        if (!first.Save()) return std::string("the owner could not save");
        if (second.Save()) return std::string("the second game saved");
        return std::string();
      },
      savetest::ChildRights::NotRoot);
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(fileRecord().playerCoin, 111);
}

// Where no lock can be had (here a folder stands at the lock file's name), the game plays on
// without saving and says so; the save file is left as it was.
TEST_F(SaveManagerTest, WithoutALockTheGamePlaysOnWithoutSaving) {
  const Bytes saved = encodePlayerData(guest(500, "GUEST5000"));
  writeBytes(savePath, saved);
  std::filesystem::create_directory(folder.file(storage::FolderLock::kLockFileName));
  SaveManager saves(folder.path());
  EXPECT_FALSE(saves.claimFolder());
  ASSERT_EQ(errorLines().size(), 1u);
  EXPECT_NE(errorLines()[0].text.find("The data folder cannot be locked"), std::string::npos) << errorLines()[0].text;
  EXPECT_NE(errorLines()[0].text.find("plays on without saving"), std::string::npos) << errorLines()[0].text;
  saves.Load().playerCoin = 7;
  EXPECT_FALSE(saves.Save());
  EXPECT_EQ(fileBytes(savePath), saved);
  EXPECT_TRUE(saves.takeUnsavedNotice());
}

// Whoever wrote them, the next owner of the folder removes what a killed writer left.
TEST_F(SaveManagerTest, TheOwnerClearsEveryWritersTemporaries) {
  for (const char* name : {"ombrelunaQ.online.tmp-77-3", "device-settings.txt.tmp-78-1", "social-login.json.tmp-9-12"})
    writeBytes(folder.file(name), {1, 2});
  writeBytes(folder.file("notes.tmp-x"), {3});
  SaveManager saves(folder.path());
  ASSERT_TRUE(saves.claimFolder());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"game.lock", "notes.tmp-x"}));
}

TEST_F(SaveManagerTest, TheOwnerClearsTemporariesThatAKilledSaveLeftBehind) {
  // Named like a temporary file of an interrupted save. Claiming the folder is what clears it
  // away, before Load or Save is called.
  writeBytes(savePath + ".tmp-77-3", {1, 2});
  SaveManager saves(folder.path());
  ASSERT_TRUE(saves.claimFolder());
  EXPECT_FALSE(fileExists(savePath + ".tmp-77-3"));
}

// Whatever stands at the save's name that is not a file: a link out of the folder, a pipe that
// would block a reader. It stays, nothing outside changes, nothing waits, and the player is told.
TEST_F(SaveManagerTest, ALinkOrAPipeAtTheSavesNameIsLeftAloneAndSavingStops) {
  TempFolder outside;
  const std::string victim = outside.file("victim");
  // A valid record, so a manager that followed the link would load 9 coins instead of the default
  // record and be caught.
  const Bytes victimBytes = encodePlayerData(guest(9, "VICTIM"));
  for (const std::string kind : {"link", "pipe"}) {
    SCOPED_TRACE(kind);
    lines.clear();
    // Removes the link or pipe itself: a link is not followed, so the file outside stays.
    std::filesystem::remove(savePath);
    writeBytes(victim, victimBytes);
    if (kind == "link")
      ASSERT_EQ(::symlink(victim.c_str(), savePath.c_str()), 0);
    else
      ASSERT_EQ(::mkfifo(savePath.c_str(), 0644), 0);

    SaveManager saves(folder.path());
    ASSERT_TRUE(saves.claimFolder());
    EXPECT_EQ(saves.Load(), PlayerData{});
    ASSERT_FALSE(errorLines().empty());
    EXPECT_NE(errorLines()[0].text.find("could not be read"), std::string::npos) << errorLines()[0].text;
    saves.playerData.playerCoin = 300;
    EXPECT_FALSE(saves.Save());
    EXPECT_TRUE(saves.takeUnsavedNotice());

    EXPECT_EQ(fileBytes(victim), victimBytes);
    // symlink_status describes the entry itself, where status would report the file the link
    // points to.
    std::filesystem::file_status status = std::filesystem::symlink_status(savePath);
    EXPECT_EQ(status.type(), kind == "link" ? std::filesystem::file_type::symlink : std::filesystem::file_type::fifo);
  }
}

TEST_F(SaveManagerTest, AFailedSaveTellsThePlayerOnceAndLaterSavesStillTry) {
  SaveManager saves(folder.file("not-there"));
  EXPECT_FALSE(saves.takeUnsavedNotice());
  // The failed write of the new record inside Load is enough to raise the notice; no call to Save
  // is needed.
  saves.Load();
  EXPECT_TRUE(saves.takeUnsavedNotice());
  std::filesystem::create_directory(folder.file("not-there"));
  EXPECT_TRUE(saves.Save());
  // The notice was already taken, and a save that works must not raise it again.
  EXPECT_FALSE(saves.takeUnsavedNotice());
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideEvenWhenAThousandAreAlreadyThere) {
  // Takes the numbers 1 to 999, so the bad file needs a name outside that range.
  for (int number = 1; number <= 999; ++number) writeBytes(savePath + ".unreadable-" + std::to_string(number), {0});
  const Bytes broken = {1, 2, 3};
  writeBytes(savePath, broken);
  SaveManager saves(folder.path());
  saves.playerData.playerCoin = 321;
  saves.Load();
  ASSERT_EQ(errorLines().size(), 1u);
  const std::string text = errorLines()[0].text;
  const std::size_t at = text.find("kept aside as ");
  ASSERT_NE(at, std::string::npos) << text;
  // The kept file's name is read from the log rather than assumed: the 14 characters of "kept
  // aside as " are skipped and the path runs to the next comma.
  const std::string kept = text.substr(at + 14, text.find(',', at) - at - 14);
  EXPECT_EQ(fileBytes(kept), broken);
  EXPECT_EQ(fileRecord().playerCoin, 321);
}

class SaveManagerInstanceTest : public ::testing::Test {
 protected:
  // The instance pointer is static, so it is cleared to keep the next test from seeing a manager
  // that no longer exists.
  void TearDown() override { SaveManager::instance = nullptr; }
};

TEST_F(SaveManagerInstanceTest, TheFirstRegisteredSaveManagerWins) {
  SaveManager first("a");
  SaveManager later("b");
  EXPECT_TRUE(SaveManager::registerInstance(&first));
  EXPECT_FALSE(SaveManager::registerInstance(&later));
  EXPECT_EQ(SaveManager::instance, &first);
  // Registering the current holder again counts as success, while a different manager is refused
  // as long as the post is taken.
  EXPECT_TRUE(SaveManager::registerInstance(&first));
}

TEST_F(SaveManagerInstanceTest, ADestroyedSaveManagerLeavesThePost) {
  SaveManager bystander("b");
  {
    SaveManager first("a");
    SaveManager::registerInstance(&first);
    // A manager that does not hold the post must not be able to clear it for the one that does.
    SaveManager::unregisterInstance(&bystander);
    EXPECT_EQ(SaveManager::instance, &first);
  }
  // The holder's destructor has emptied the post at the end of the block. No pointer to a dead
  // manager remains, and another one can register.
  EXPECT_EQ(SaveManager::instance, nullptr);
  EXPECT_TRUE(SaveManager::registerInstance(&bystander));
}

}  // namespace
}  // namespace rps
