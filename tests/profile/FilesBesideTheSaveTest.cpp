// Every file the game writes beside the save (the save, the device settings, the remembered
// login, the player's statistics, the folder's lock) and their temporaries, against what may stand at their names: a
// link out of the folder, a dangling link, a pipe, a folder, a file the game may not read, garbage. A whole session
// runs on the folder, as a user who is not root: it claims the folder, reads each file, changes and writes each,
// forgets the login and remembers it again. Nothing outside the folder is written, nothing that stood at a name is
// replaced or lost, and a file that is off is named in one log line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/standins/SocialLoginStore.h"
#include "engine/storage/ChildProcess.h"
#include "engine/storage/TempFolder.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "profile/DeviceSettingsFile.h"
#include "profile/PlayerStatsFile.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"

namespace rps {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using savetest::fileBytes;
using savetest::TempFolder;
using savetest::writeBytes;

enum class Hazard { Link, DanglingLink, Pipe, Folder, Unreadable, Garbage };

const char* hazardName(Hazard hazard) {
  switch (hazard) {
    case Hazard::Link:
      return "Link";
    case Hazard::DanglingLink:
      return "DanglingLink";
    case Hazard::Pipe:
      return "Pipe";
    case Hazard::Folder:
      return "Folder";
    case Hazard::Unreadable:
      return "Unreadable";
    case Hazard::Garbage:
      break;
  }
  return "Garbage";
}

const Bytes kGarbage = {'n', 'o', 't', ' ', 'm', 'i', 'n', 'e', 0x1b, '\n'};
const Bytes kOutside = {'o', 'u', 't', 's', 'i', 'd', 'e'};

struct Case {
  const char* file;  // the name in the data folder
  bool temporaries;  // the hazard stands at the names the file's writer picks for its temporaries
  Hazard hazard;
  friend void PrintTo(const Case& c, std::ostream* os) {
    *os << c.file << (c.temporaries ? " temporaries " : " ") << hazardName(c.hazard);
  }
};

// The names a writer in process `pid` tries first for the temporaries of `file`.
std::vector<std::string> temporaryNames(const std::string& file, pid_t pid) {
  std::vector<std::string> names;
  for (int count = 1; count <= 40; ++count)
    names.push_back(file + ".tmp-" + std::to_string(pid) + "-" + std::to_string(count));
  return names;
}

class FilesBesideTheSave : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    writeBytes(victim, kOutside);
    // The child gives up root; what it may write must be its own, and so is the file outside,
    // so that a link followed would really write it.
    if (::geteuid() == 0) {
      for (const std::string& path : {folder.path(), outside.path(), victim})
        ASSERT_EQ(::chown(path.c_str(), savetest::kNobody, savetest::kNobody), 0);
    }
  }

  // Puts the hazard at `path`, as the folder's user or as root where the test runs as root.
  void plant(const std::string& path) const {
    switch (GetParam().hazard) {
      case Hazard::Link:
        ASSERT_EQ(::symlink(victim.c_str(), path.c_str()), 0);
        break;
      case Hazard::DanglingLink:
        ASSERT_EQ(::symlink(outside.file("missing").c_str(), path.c_str()), 0);
        break;
      case Hazard::Pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
        break;
      case Hazard::Folder:
        ASSERT_TRUE(fs::create_directory(path));
        break;
      case Hazard::Unreadable:
        writeBytes(path, kGarbage);
        ASSERT_EQ(::chmod(path.c_str(), 0), 0);
        break;
      case Hazard::Garbage:
        writeBytes(path, kGarbage);
        break;
    }
  }

  // What stands at `path` is what plant put there, or (garbage only) it was kept aside whole.
  void expectUntouched(const std::string& path) const {
    SCOPED_TRACE(path);
    const fs::file_status status = fs::symlink_status(path);
    switch (GetParam().hazard) {
      case Hazard::Link:
        ASSERT_TRUE(fs::is_symlink(status));
        EXPECT_EQ(fs::read_symlink(path).string(), victim);
        break;
      case Hazard::DanglingLink:
        ASSERT_TRUE(fs::is_symlink(status));
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside.file("missing"))));
        break;
      case Hazard::Pipe:
        EXPECT_EQ(status.type(), fs::file_type::fifo);
        break;
      case Hazard::Folder:
        EXPECT_TRUE(fs::is_directory(status));
        EXPECT_TRUE(fs::is_empty(path));
        break;
      case Hazard::Unreadable:
        EXPECT_EQ(status.permissions(), fs::perms::none);
        EXPECT_EQ(fileBytes(path), kGarbage);
        break;
      case Hazard::Garbage:
        EXPECT_TRUE(fileBytes(path) == kGarbage || fileBytes(path + ".unreadable-1") == kGarbage)
            << "replaced, and not kept aside";
        break;
    }
  }

  TempFolder folder;
  TempFolder outside;
  std::string victim = outside.file("victim");
};

// A session of the game on the folder; `neighbour` runs once the folder is claimed (and its
// stale temporaries cleaned). Returns the log lines that name `file`.
std::vector<std::string> playASession(const std::string& folder, const std::string& file,
                                      const std::function<void()>& neighbour) {
  std::vector<std::string> named;
  log::Sink previous = log::setSink([&named, &file](log::Level, std::string_view text) {
    if (text.find(file) != std::string_view::npos) named.emplace_back(text);
  });
  {
    SaveManager saves(folder);
    saves.claimFolder();
    neighbour();
    DeviceSettingsFile settings(folder);
    settings.Load();
    SocialLoginStore login(folder);
    login.load();
    PlayerStatsFile stats(folder);
    stats.recordMatch(GameMode::DrawnOpponent, true);
    stats.recordMatch(GameMode::TwoPlayers, false);
    saves.Load().playerCoin = 4321;
    saves.Save();
    Settings::device.music = false;
    settings.Save();
    login.save({"10224117384401961", {"public_profile"}});
    login.forget();
    login.save({"10224117384401961", {"public_profile"}});
  }
  log::setSink(previous);
  Settings::device = DeviceSettings{};
  return named;
}

TEST_P(FilesBesideTheSave, NothingOutsideIsWrittenAndNothingThereIsReplaced) {
  const Case& c = GetParam();
  const std::string path = folder.file(c.file);
  if (!c.temporaries) plant(path);
  const std::vector<fs::path> outsideBefore{fs::directory_iterator(outside.path()), {}};

  std::string failure = savetest::runInChild(
      [&] {
        // A hostile neighbour plants the names this process's writers pick for temporaries.
        std::string unplanted;
        std::vector<std::string> named = playASession(folder.path(), c.file, [&] {
          if (!c.temporaries) return;
          for (const std::string& name : temporaryNames(path, ::getpid())) {
            plant(name);
            if (::testing::Test::HasFatalFailure()) unplanted = name;
          }
        });
        if (!unplanted.empty()) return "could not plant " + unplanted;
        const bool turnedOff = !c.temporaries && c.hazard != Hazard::Garbage;
        const bool smallFile = std::string(c.file) == "device-settings.txt" ||
                               std::string(c.file) == "social-login.json" || std::string(c.file) == "player-stats.txt";
        if (turnedOff && smallFile && named.size() != 1) {
          std::string said;
          for (const std::string& line : named) said += "\n  " + line;
          return "wanted one line naming the file, got " + std::to_string(named.size()) + ":" + said;
        }
        return std::string();
      },
      savetest::ChildRights::NotRoot);
  EXPECT_EQ(failure, "");

  EXPECT_EQ(fileBytes(victim), kOutside);
  const std::vector<fs::path> outsideAfter{fs::directory_iterator(outside.path()), {}};
  EXPECT_EQ(outsideAfter.size(), outsideBefore.size()) << "a file was made outside the data folder";
  if (!c.temporaries) {
    expectUntouched(path);
    return;
  }
  // Past the planted names each file is still written whole.
  int planted = 0;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind(std::string(c.file) + ".tmp-", 0) == 0) {
      expectUntouched(entry.path().string());
      ++planted;
    }
  EXPECT_EQ(planted, 40);
  DecodedPlayerData save = decodePlayerData(fileBytes(folder.file("ombrelunaQ.online")));
  ASSERT_TRUE(save.data) << save.error;
  EXPECT_EQ(save.data->playerCoin, 4321);
  const Bytes settings = fileBytes(folder.file("device-settings.txt"));
  EXPECT_NE(std::string(settings.begin(), settings.end()).find("music off"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(folder.file(SocialLoginStore::kFileName)));
  const Bytes stats = fileBytes(folder.file("player-stats.txt"));
  EXPECT_EQ(std::string(stats.begin(), stats.end()),
            "mode0 matches 1 wins 1 losses 0 streak 1 best 1\nmode1 matches 1 wins 0 losses 1 streak 0 best 0\n");
}

std::vector<Case> everyCase() {
  const std::vector<Hazard> hazards = {Hazard::Link,   Hazard::DanglingLink, Hazard::Pipe,
                                       Hazard::Folder, Hazard::Unreadable,   Hazard::Garbage};
  std::vector<Case> cases;
  for (const char* file :
       {"ombrelunaQ.online", "device-settings.txt", "social-login.json", "player-stats.txt", "game.lock"})
    for (Hazard hazard : hazards) cases.push_back({file, false, hazard});
  for (const char* file : {"ombrelunaQ.online", "device-settings.txt", "social-login.json", "player-stats.txt"})
    for (Hazard hazard : hazards) cases.push_back({file, true, hazard});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Hazards, FilesBesideTheSave, ::testing::ValuesIn(everyCase()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.file;
                           for (char& ch : name)
                             if (ch == '.' || ch == '-') ch = '_';
                           return name + (info.param.temporaries ? "_temporaries_" : "_") +
                                  hazardName(info.param.hazard);
                         });

}  // namespace
}  // namespace rps
