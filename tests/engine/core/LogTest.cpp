// Log lines carry text from files and the network: their control characters reach the sink
// escaped, so that no text can drive a terminal; the rest, UTF-8 included, is left as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace rps::log {
namespace {

TEST(LogPrintable, EscapesControlCharactersOnly) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"Data saved", "Data saved"},
      {"Save dosyası yaratıldı! ÇĞİÖŞÜ €", "Save dosyası yaratıldı! ÇĞİÖŞÜ €"},
      {"music \x1b[2Jmaybe", "music \\x1b[2Jmaybe"},
      {"a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7f"},
      {"csi \xc2\x9b"
       "2J and \xc2\xa0 kept",
       "csi \\xc2\\x9b2J and \xc2\xa0 kept"},
      {"a lone \xc2", "a lone \xc2"},
  };
  for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

TEST(LogPrintable, EveryLineReachesTheSinkEscaped) {
  std::vector<std::string> lines;
  Sink previous = setSink([&lines](Level, std::string_view text) { lines.emplace_back(text); });
  error("Device settings file: line 1 \"\x1b]0;owned\x07\" is not a setting");
  info("plain");
  setSink(previous);
  EXPECT_EQ(lines, (std::vector<std::string>{"Device settings file: line 1 \"\\x1b]0;owned\\x07\" is not a setting",
                                             "plain"}));
}

}  // namespace
}  // namespace rps::log
