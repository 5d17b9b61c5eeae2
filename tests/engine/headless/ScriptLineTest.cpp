// How the driver reads a script line before carrying it out: comments, a byte-order mark, the
// numbers it takes and the object names it accepts.
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/ScriptLine.h"

namespace rps::script {
namespace {

// A comment runs from # to the end, and blanks and a carriage return are trimmed from both ends,
// while blanks inside the command stay as they are. A mark at the start of a later line is
// ordinary text, so it remains in the command.
TEST(ScriptLine, TheCommandIsTheLineWithoutItsCommentBlanksAndAFirstByteOrderMark) {
  struct Case {
    std::string line;
    bool firstLine;
    std::string command;
  };
  const Case cases[] = {
      {"wait 1", true, "wait 1"},
      {"  tap  startButton  # go\r", false, "tap  startButton"},
      {"# only a comment", false, ""},
      {"\xEF\xBB\xBFwait 2", true, "wait 2"},
      {"\xEF\xBB\xBF# a comment", true, ""},
      {"\xEF\xBB\xBFwait 2", false, "\xEF\xBB\xBFwait 2"},  // only the file's first bytes may be one
      {"", true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(commandOf(c.line, c.firstLine), c.command) << c.line;
}

// The verb ends at the first run of blanks or tabs. That whole run is dropped, but quotes stay in
// the rest for a later step to read.
TEST(ScriptLine, SplitsTheVerbFromTheRest) {
  EXPECT_EQ(split("until  \"Data saved\" 4").verb, "until");
  EXPECT_EQ(split("until  \"Data saved\" 4").rest, "\"Data saved\" 4");
  EXPECT_EQ(split("quit").rest, "");
  EXPECT_EQ(split("key\tback").rest, "back");
}

TEST(ScriptLine, SecondsAreNumbersFromZeroToAnHour) {
  struct Case {
    std::string text;
    bool ok;
    double seconds;
  };
  const Case cases[] = {
      {"0", true, 0},
      {"1.5", true, 1.5},
      {"3600", true, 3600},
      {"1e3", true, 1000},
      {"3600.5", false, 0},
      {"1e19", false, 0},
      {"-5", false, 0},
      {"-0.001", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"", false, 0},
      {"2s", false, 0},
      {"1e-400", true, 0},
      {".5", true, 0.5},
      {"2.", true, 2},
      {"+2", true, 2},
      {"1E2", true, 100},
      // only plain decimals: hexadecimal, inf and nan spelled out, a bare exponent or point are not
      {"0x10", false, 0},
      {"0X1p3", false, 0},
      {"infinity", false, 0},
      {"1e", false, 0},
      {".", false, 0},
      {"1e+", false, 0},
      {"--1", false, 0},
  };
  for (const Case& c : cases) {
    double seconds = -1;
    std::string error;
    EXPECT_EQ(parseSeconds(c.text, seconds, error), c.ok) << c.text;
    if (c.ok)
      EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.text;
    else
      EXPECT_FALSE(error.empty()) << c.text;
  }
}

TEST(ScriptLine, UntilTakesATextAndATimeOutThatMustBeInRange) {
  struct Case {
    std::string rest;
    bool ok;
    std::string text;
    double timeout;
  };
  const Case cases[] = {
      {"Data saved", true, "Data saved", 30},
      {"Data saved 4", true, "Data saved", 4},
      {"\"Data saved 4\"", true, "Data saved 4", 30},
      {"\"Data saved\" 2.5", true, "Data saved", 2.5},
      {"X -5", false, "", 0},  // a number out of range is an error, not part of the text
      {"X 1e19", false, "", 0},
      {"\"X\" -1", false, "", 0},
      {"\"X\" soon", false, "", 0},
      {"Level nan", true, "Level nan", 30},  // words that only read as numbers stay text
      {"\"unclosed", false, "", 0},
      {"\"\" 3", false, "", 0},
      {"5", true, "5", 30},  // a lone word is always the text
  };
  for (const Case& c : cases) {
    UntilArguments arguments;
    std::string error;
    EXPECT_EQ(parseUntil(c.rest, arguments, error), c.ok) << c.rest;
    if (!c.ok) {
      EXPECT_FALSE(error.empty()) << c.rest;
      continue;
    }
    EXPECT_EQ(arguments.text, c.text) << c.rest;
    EXPECT_DOUBLE_EQ(arguments.timeout, c.timeout) << c.rest;
  }
}

// A path is split at each slash and no part may be empty, which refuses a slash at the start or
// end and two in a row. Blanks inside a name are allowed.
TEST(ScriptLine, ObjectNamesAndPathsHaveNoEmptyPart) {
  for (const std::string good : {"startButton", "userSettingsCanvas/closeButton", "a/b/c", "play button"}) {
    std::string error;
    EXPECT_TRUE(checkName(good, error)) << good;
  }
  for (const std::string bad : {"", "/", "//", "/startButton", "startButton/", "a//b"}) {
    std::string error;
    EXPECT_FALSE(checkName(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(ScriptLine, ArgumentsAreCheckedForTheCommandsThatHaveAForm) {
  struct Case {
    std::string command;
    bool ok;
  };
  const Case cases[] = {
      {"wait 1e19", false},  {"wait", false},  {"wait 2", true},    {"until X -5", false}, {"tap /", false},
      {"press a//b", false}, {"print", false}, {"release x", true}, {"quit", true},        {"ad close", true},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(checkArguments(split(c.command), error), c.ok) << c.command;
  }
}

}  // namespace
}  // namespace rps::script
