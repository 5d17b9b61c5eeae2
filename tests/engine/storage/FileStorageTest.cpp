/*
 * Checks how save files are read, replaced, kept aside and removed, and how a folder is locked, on
 * real files in temporary folders. The tests plant files, links and pipes with plain helpers, call
 * one storage function and then look at both its result and what is left on disk. Cases that need
 * a file size limit, lost root rights or a kill run in a forked child, which leaves the test
 * process untouched. The child reports back as text, and an empty text means that its checks held.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "platform/Storage.h"

namespace rps::storage {
namespace {

using Bytes = std::vector<std::uint8_t>;
using rps::savetest::fileBytes;
using rps::savetest::fileExists;
using rps::savetest::runInChild;
using rps::savetest::TempFolder;
using rps::savetest::writeBytes;

// Content of one repeated value, so that a mixture of an old and a new file would stand out.
Bytes filled(std::size_t size, std::uint8_t value) { return Bytes(size, value); }

class FileStorageTest : public ::testing::Test {
 protected:
  // The names in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      found.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before tests compare them.
    std::sort(found.begin(), found.end());
    return found;
  }

  TempFolder folder;
  // Built from the folder, which therefore has to be declared before it; the same holds for the
  // victim below.
  std::string path = folder.file("save.online");
  // A file outside the data folder that links inside it point to.
  TempFolder outside;
  std::string victim = outside.file("victim");
};

TEST_F(FileStorageTest, ReadsAWholeFile) {
  // The zero and the 255 show that the content is handled as bytes and does not end at a zero.
  writeBytes(path, {1, 2, 3, 0, 255});
  ReadResult result = readFile(path, 1024);
  EXPECT_EQ(result.status, ReadStatus::Ok);
  EXPECT_EQ(result.bytes, Bytes({1, 2, 3, 0, 255}));
}

TEST_F(FileStorageTest, ReadsAnEmptyFileAsNoBytes) {
  writeBytes(path, {});
  ReadResult result = readFile(path, 1024);
  // An empty file is a successful read, which keeps it apart from a missing one.
  EXPECT_EQ(result.status, ReadStatus::Ok);
  EXPECT_TRUE(result.bytes.empty());
}

TEST_F(FileStorageTest, TellsAMissingFileFromAFailure) {
  EXPECT_EQ(readFile(path, 1024).status, ReadStatus::Missing);
  // A missing folder on the way counts as a missing file, not as a failure.
  EXPECT_EQ(readFile(folder.file("no-folder/save.online"), 1024).status, ReadStatus::Missing);
  // A directory under the file's name exists but cannot be read as a file, so it must not pass for
  // a missing save.
  std::filesystem::create_directory(path);
  ReadResult directory = readFile(path, 1024);
  EXPECT_EQ(directory.status, ReadStatus::Failed);
  EXPECT_NE(directory.error.find(path), std::string::npos) << directory.error;
}

TEST_F(FileStorageTest, RefusesFilesAboveTheCap) {
  writeBytes(path, filled(100, 7));
  // The cap itself is allowed: 100 bytes pass with a cap of 100 and are refused with 99. A refused
  // file gives no partial content.
  EXPECT_EQ(readFile(path, 100).status, ReadStatus::Ok);
  ReadResult tooLarge = readFile(path, 99);
  EXPECT_EQ(tooLarge.status, ReadStatus::TooLarge);
  EXPECT_TRUE(tooLarge.bytes.empty());
}

TEST_F(FileStorageTest, ReplaceCreatesTheFileAndLeavesNoTemporary) {
  ASSERT_TRUE(replaceFile(path, {9, 8, 7}).ok);
  EXPECT_EQ(fileBytes(path), Bytes({9, 8, 7}));
  // The listing would also show a temporary left under any other name.
  EXPECT_EQ(names(), std::vector<std::string>{"save.online"});
}

TEST_F(FileStorageTest, ReplaceLeavesNothingOfALongerOldFile) {
  writeBytes(path, filled(300, 1));
  // Ten bytes written over the old 300 in place would leave 290 old ones behind them, so the
  // length matters here as much as the content.
  ASSERT_TRUE(replaceFile(path, filled(10, 2)).ok);
  EXPECT_EQ(fileBytes(path), filled(10, 2));
}

TEST_F(FileStorageTest, ReplaceNeverWritesIntoAFileThatIsAlreadyThere) {
  // These names look like temporaries but hold someone's data. The replace has to pick a name that
  // is free and leave them as they are.
  writeBytes(path + ".tmp", filled(500, 3));
  writeBytes(path + ".tmp-1-1", filled(500, 3));
  ASSERT_TRUE(replaceFile(path, filled(4, 4)).ok);
  EXPECT_EQ(fileBytes(path), filled(4, 4));
  EXPECT_EQ(fileBytes(path + ".tmp"), filled(500, 3));
  EXPECT_EQ(fileBytes(path + ".tmp-1-1"), filled(500, 3));
}

TEST_F(FileStorageTest, StaleTemporariesOfThisSaveAreRemovedAndNothingElse) {
  writeBytes(path, {1});
  writeBytes(path + ".tmp-123-4", filled(10, 3));
  // A kept-aside file begins with the save's name too, but must survive, as must the temporary of
  // another save below.
  writeBytes(path + ".unreadable-1", {2});
  writeBytes(folder.file("other.tmp-1-1"), {3});
  writeBytes(victim, {7});
  ::symlink(victim.c_str(), (path + ".tmp-9-9").c_str());
  // The planted link ends in a temporary's suffix, so it goes as well. The link itself is removed
  // and the file it points to stays.
  removeStaleTemporaries(path);
  EXPECT_EQ(names(), (std::vector<std::string>{"other.tmp-1-1", "save.online", "save.online.unreadable-1"}));
  EXPECT_EQ(fileBytes(victim), Bytes({7}));
}

// Links planted at every name a save could use: the save, its temporaries, the kept-aside names.
// Nothing outside the folder changes, and the save is whole.
TEST_F(FileStorageTest, LinksInTheFolderAreNeverFollowed) {
  writeBytes(victim, {7, 7, 7});
  // Temporaries are named after the process id and a number, so a run of 400 numbers is blocked
  // for this process.
  for (int number = 1; number <= 400; ++number) {
    std::string name = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(number);
    ASSERT_EQ(::symlink(victim.c_str(), name.c_str()), 0);
  }
  for (int number = 1; number <= 3; ++number) {
    ::symlink(victim.c_str(), (path + ".unreadable-" + std::to_string(number)).c_str());
  }
  ::symlink(victim.c_str(), path.c_str());

  ReadResult read = readFile(path, 1024);
  EXPECT_EQ(read.status, ReadStatus::Failed);
  EXPECT_NE(read.error.find("is a link"), std::string::npos) << read.error;

  Outcome replaced = replaceFile(path, {1, 2});
  // Both results are accepted, as they depend on whether a free temporary name was found. Either
  // the save is whole, or the error says that no temporary could be created.
  if (replaced.ok) {
    EXPECT_EQ(fileBytes(path), Bytes({1, 2}));
  } else {
    EXPECT_NE(replaced.error.find("cannot create"), std::string::npos) << replaced.error;
  }
  ::unlink(path.c_str());
  ::symlink(victim.c_str(), path.c_str());
  // The save's name is a link again by now, whatever the replace did to it. Keeping it aside must
  // move the link and not what it points to.
  KeepAsideResult kept = keepAside(path);
  ASSERT_TRUE(kept.ok) << kept.error;
  // The links hold the numbers 1 to 3, so the first free one is 4. A link counts as taken like any
  // file.
  EXPECT_EQ(kept.keptPath, path + ".unreadable-4");
  EXPECT_EQ(fileBytes(victim), Bytes({7, 7, 7}));
}

TEST_F(FileStorageTest, APipeInPlaceOfTheFileIsAFailureNotAWait) {
  // Opening a pipe for reading normally waits for a writer, and there is none here. A wrong
  // implementation would hang this test instead of failing it.
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  ReadResult read = readFile(path, 1024);
  EXPECT_EQ(read.status, ReadStatus::Failed);
  EXPECT_NE(read.error.find("not a regular file"), std::string::npos) << read.error;
}

TEST_F(FileStorageTest, ReplaceIntoAMissingFolderFails) {
  Outcome outcome = replaceFile(folder.file("gone/save.online"), {1});
  EXPECT_FALSE(outcome.ok);
  // The error names the temporary, since creating it is the step that fails first.
  EXPECT_NE(outcome.error.find("gone/save.online.tmp-"), std::string::npos) << outcome.error;
}

TEST_F(FileStorageTest, AWriteCutShortLeavesTheOldFile) {
  writeBytes(path, filled(20, 5));
  // The limit would stay in force for the whole process, so it is set in a child. With the signal
  // ignored, a write past the limit returns an error; by default it would end the child.
  std::string answer = runInChild([&]() -> std::string {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{50, 50};  // the disk is "full" after 50 bytes of any one file
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The new content is 200 bytes, well past the limit of 50, while the old file of 20 bytes was
    // written before the limit existed.
    Outcome outcome = replaceFile(path, filled(200, 6));
    if (outcome.ok) return "a cut-short write was reported as done";
    if (outcome.error.find("cannot write") == std::string::npos) return "error: " + outcome.error;
    return {};
  });
  EXPECT_EQ(answer, "");
  EXPECT_EQ(fileBytes(path), filled(20, 5));
  // The half-written temporary must be cleaned up as well.
  EXPECT_EQ(names(), std::vector<std::string>{"save.online"});
}

TEST_F(FileStorageTest, AReadOnlyFolderRefusesChangesAndKeepsTheFile) {
  writeBytes(path, filled(20, 5));
  ::chmod(folder.path().c_str(), 0555);
  // Root may write to a folder whatever its mode says, so the child gives up root first. The
  // folder's mode is restored afterwards.
  std::string answer = runInChild(
      [&]() -> std::string {
        if (replaceFile(path, filled(3, 1)).ok) return "replaced in a read-only folder";
        if (keepAside(path).ok) return "kept aside in a read-only folder";
        if (removeFile(path).status != RemoveStatus::Failed) return "removed in a read-only folder";
        // The folder refuses changes to its entries, but its files can still be read.
        if (readFile(path, 100).status != ReadStatus::Ok) return "could not read";
        return {};
      },
      rps::savetest::ChildRights::NotRoot);
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(fileBytes(path), filled(20, 5));
}

TEST_F(FileStorageTest, KeepAsideMovesTheFileToAFreeName) {
  writeBytes(path, {1});
  KeepAsideResult first = keepAside(path);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.keptPath, path + ".unreadable-1");
  EXPECT_FALSE(fileExists(path));

  writeBytes(path, {2});
  // The same save is kept aside a second time, and must get the next number instead of replacing
  // the earlier copy.
  KeepAsideResult second = keepAside(path);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.keptPath, path + ".unreadable-2");
  EXPECT_EQ(fileBytes(first.keptPath), Bytes({1}));
  EXPECT_EQ(fileBytes(second.keptPath), Bytes({2}));
}

TEST_F(FileStorageTest, KeepAsideFindsANameWhenTheNumberedOnesAreAllTaken) {
  // Every number up to 999 is used up, so the search has to end with some other kind of name.
  for (int number = 1; number <= 999; ++number) writeBytes(path + ".unreadable-" + std::to_string(number), {0});
  writeBytes(path, {5, 6});
  KeepAsideResult kept = keepAside(path);
  ASSERT_TRUE(kept.ok) << kept.error;
  // Just the start of the name is checked, because the rest is left open.
  EXPECT_EQ(kept.keptPath.rfind(path + ".unreadable-", 0), 0u) << kept.keptPath;
  EXPECT_EQ(fileBytes(kept.keptPath), Bytes({5, 6}));
  EXPECT_EQ(fileBytes(path + ".unreadable-999"), Bytes({0}));
  EXPECT_FALSE(fileExists(path));
}

TEST_F(FileStorageTest, OneLockHoldsAFolderUntilItIsGivenUp) {
  // Held by pointer so that the lock can be given up in the middle of the test.
  auto first = std::make_unique<FolderLock>(folder.path());
  EXPECT_EQ(first->state(), FolderLock::State::Held);
  FolderLock second(folder.path());
  // The folder counts as taken even though both locks belong to the same process.
  EXPECT_EQ(second.state(), FolderLock::State::Taken);
  EXPECT_NE(second.error().find(folder.path()), std::string::npos) << second.error();
  first.reset();
  // This lock is a temporary and is given up again at the end of the statement. A folder that does
  // not exist is reported apart from one that is taken.
  EXPECT_EQ(FolderLock(folder.path()).state(), FolderLock::State::Held);
  EXPECT_EQ(FolderLock(folder.file("missing")).state(), FolderLock::State::Unavailable);
}

TEST_F(FileStorageTest, KeepAsideOfAMissingFileFails) {
  KeepAsideResult result = keepAside(path);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
}

TEST_F(FileStorageTest, RemoveTellsAMissingFile) {
  writeBytes(path, {1});
  EXPECT_EQ(removeFile(path).status, RemoveStatus::Removed);
  EXPECT_FALSE(fileExists(path));
  // Removing twice is not a failure; the second call just says that there was nothing to remove.
  EXPECT_EQ(removeFile(path).status, RemoveStatus::Missing);
}

// A kill at any moment of a replace leaves the old content or the new one, whole.
TEST_F(FileStorageTest, AKillDuringReplaceLeavesAWholeFile) {
  // The two contents differ in length and in value, so a cut or mixed file equals neither.
  const Bytes longContent = filled(4000, 0xAA);
  const Bytes shortContent = filled(10, 0x55);
  ASSERT_TRUE(replaceFile(path, longContent).ok);
  for (int round = 0; round < 20; ++round) {
    // The number of whole saves runs from 0 to 4, which moves the kill between short and long
    // writes. In round 7 it is 2: the child finishes saves 0, 1 and 2 (short, long, short) before
    // the kill can come, and save 3 would write the long content.
    bool childSaved = rps::savetest::killDuringSaves(
        [&](int i) { replaceFile(path, i % 2 == 0 ? shortContent : longContent); }, round % 5);
    // False means that the child stopped by itself, so the round would have tested no kill.
    ASSERT_TRUE(childSaved) << "round " << round;
    Bytes left = fileBytes(path);
    EXPECT_TRUE(left == longContent || left == shortContent) << "round " << round << ": " << left.size() << " bytes";
  }
}

}  // namespace
}  // namespace rps::storage
