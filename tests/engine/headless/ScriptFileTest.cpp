// A driver script is read whole within its bounds before it runs: what is not a regular file,
// or is larger, is refused with the reason, and so is a line with a NUL byte or one too long.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/headless/ScriptFile.h"
#include "engine/storage/TempFolder.h"

namespace rps::script {
namespace {

using savetest::TempFolder;

void writeText(const std::string& path, const std::string& text) {
  savetest::writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(SplitScript, LinesAreTheTextBetweenLineEnds) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"wait 1\n", {"wait 1"}},
      {"wait 1\nquit", {"wait 1", "quit"}},
      {"wait 1\r\n\nquit\n", {"wait 1\r", "", "quit"}},
      {std::string(kMaxLineBytes, 'x') + "\n", {std::string(kMaxLineBytes, 'x')}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_TRUE(splitScript(c.text, "s.rps", lines, error)) << error;
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(SplitScript, RefusesNulBytesLongLinesAndTooManyLines) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"NulInALine", std::string("wait 0.1\nwait 1\0junk\nquit\n", 25), "s.rps:2: the line holds a NUL byte"},
      {"NulAlone", std::string("\0", 1), "s.rps:1: the line holds a NUL byte"},
      {"LongLine", "wait 1\n" + std::string(kMaxLineBytes + 1, 'x'), "s.rps:2: the line is longer than 4096 bytes"},
      {"ManyLines", std::string(kMaxLines + 1, '\n'), "s.rps has more than 20000 lines"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(splitScript(c.text, "s.rps", lines, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
  std::vector<std::string> lines;
  std::string error;
  EXPECT_TRUE(splitScript(std::string(kMaxLines, '\n'), "s.rps", lines, error)) << error;
}

TEST(ReadScript, ReadsARegularFileThroughALink) {
  TempFolder folder;
  writeText(folder.file("s.rps"), "wait 1\nquit\n");
  ASSERT_EQ(::symlink(folder.file("s.rps").c_str(), folder.file("link.rps").c_str()), 0);
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(readScript(folder.file("link.rps"), lines, error)) << error;
  EXPECT_EQ(lines, (std::vector<std::string>{"wait 1", "quit"}));
}

TEST(ReadScript, RefusesWhatIsNotARegularFileOrIsTooLarge) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.file("pipe.rps").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("/dev/zero", folder.file("zero.rps").c_str()), 0);
  writeText(folder.file("large.rps"), std::string(kMaxBytes + 1, '\n'));
  struct Case {
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {"/dev/zero", "the script /dev/zero cannot be read: /dev/zero is a device, not a regular file"},
      {folder.file("zero.rps"), "is a device, not a regular file"},
      {folder.file("pipe.rps"), "is a pipe, not a regular file"},
      {folder.path(), "is a folder, not a regular file"},
      {folder.file("missing.rps"), "cannot open"},
      {folder.file("large.rps"), "is larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(readScript(c.path, lines, error)) << c.path;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace rps::script
