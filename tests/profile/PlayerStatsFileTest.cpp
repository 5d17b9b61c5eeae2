// The player's statistics and their file beside the save: what a line holds, how a match is
// counted, and what happens to a file that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "profile/PlayerStatsFile.h"
#include "support/CaseText.h"
#include "support/GameFixture.h"

namespace rps {
namespace {

struct DecodeCase {
  const char* text;
  bool ok;
  ModeStats mode0;
  ModeStats mode1;
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << testing::caseText(c.text); }
};

class DecodePlayerStats : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePlayerStats, ReadsWholeLinesOfCountsAndRefusesAnythingElse) {
  const DecodeCase& c = GetParam();
  DecodedPlayerStats decoded = decodePlayerStats(c.text);
  ASSERT_EQ(decoded.stats.has_value(), c.ok) << decoded.error;
  if (c.ok) {
    EXPECT_EQ(decoded.stats->of(GameMode::DrawnOpponent), c.mode0);
    EXPECT_EQ(decoded.stats->of(GameMode::TwoPlayers), c.mode1);
  } else {
    EXPECT_NE(decoded.error.find("is not a mode's counts"), std::string::npos) << decoded.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DecodePlayerStats,
    ::testing::Values(
        DecodeCase{"", true, {}, {}},
        DecodeCase{"mode0 matches 3 wins 2 losses 1 streak 1 best 2\n", true, {3, 2, 1, 1, 2}, {}},
        DecodeCase{"mode1 matches 1 wins 1 losses 0 streak 1 best 1\r\n\r\n", true, {}, {1, 1, 0, 1, 1}},
        DecodeCase{"mode0 matches 2147483647 wins 2147483647 losses 0 streak 0 best 9\n",
                   true,
                   {2147483647, 2147483647, 0, 0, 9},
                   {}},
        DecodeCase{"mode2 matches 0 wins 0 losses 0 streak 0 best 0\n", false, {}, {}},
        DecodeCase{"mode0 matches 1 wins 1 losses 0 streak 1\n", false, {}, {}},                  // a count missing
        DecodeCase{"mode0 wins 1 matches 1 losses 0 streak 1 best 1\n", false, {}, {}},           // out of order
        DecodeCase{"mode0 matches 1 wins 1 losses 0 streak 1 best 1 x\n", false, {}, {}},         // more words
        DecodeCase{"mode0 matches -1 wins 0 losses 0 streak 0 best 0\n", false, {}, {}},          // negative
        DecodeCase{"mode0 matches 2147483648 wins 0 losses 0 streak 0 best 0\n", false, {}, {}},  // too large
        DecodeCase{"mode0 matches 2 wins 1 losses 0 streak 0 best 0\n", false, {}, {}},           // do not add up
        DecodeCase{"mode0 matches 1 wins 1 losses 0 streak 1 best 0\n", false, {}, {}},           // streak past best
        DecodeCase{"\x01\x02garbage", false, {}, {}}));

TEST(EncodePlayerStats, ReadsBackAsWritten) {
  PlayerStats stats;
  stats.modes = {ModeStats{5, 3, 2, 0, 3}, ModeStats{1, 1, 0, 1, 1}};
  EXPECT_EQ(encodePlayerStats(stats),
            "mode0 matches 5 wins 3 losses 2 streak 0 best 3\nmode1 matches 1 wins 1 losses 0 streak 1 best 1\n");
  DecodedPlayerStats decoded = decodePlayerStats(encodePlayerStats(stats));
  ASSERT_TRUE(decoded.stats) << decoded.error;
  EXPECT_EQ(*decoded.stats, stats);
}

TEST(RecordMatch, CountsEachModeApartAndKeepsTheBestStreak) {
  PlayerStats stats;
  for (bool won : {true, true, true, false, true}) stats.recordMatch(GameMode::DrawnOpponent, won);
  stats.recordMatch(GameMode::TwoPlayers, false);
  EXPECT_EQ(stats.of(GameMode::DrawnOpponent), (ModeStats{5, 4, 1, 1, 3}));
  EXPECT_EQ(stats.of(GameMode::TwoPlayers), (ModeStats{1, 0, 1, 0, 0}));
}

TEST(RecordMatch, ACountAtTheTopOfItsRangeStaysThere) {
  PlayerStats stats;
  stats.of(GameMode::DrawnOpponent) = {2147483647, 2147483647, 0, 2147483647, 2147483647};
  stats.recordMatch(GameMode::DrawnOpponent, true);
  EXPECT_EQ(stats.of(GameMode::DrawnOpponent), (ModeStats{2147483647, 2147483647, 0, 2147483647, 2147483647}));
}

class PlayerStatsFileTest : public testing::GameFixture {
 protected:
  PlayerStatsFileTest() : GameFixture("rps-player-stats-") {}
  std::filesystem::path path() const { return dataDir / "player-stats.txt"; }
  void write(const std::string& text) { std::ofstream(path(), std::ios::binary) << text; }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(PlayerStatsFileTest, NoFileIsNoMatchesYetAndAMatchWritesTheFileBesideTheSave) {
  EXPECT_EQ(stats->stats(), PlayerStats{});
  EXPECT_FALSE(std::filesystem::exists(path()));
  saves->Load();
  const std::string save = read(dataDir / "ombrelunaQ.online");
  stats->recordMatch(GameMode::DrawnOpponent, true);
  EXPECT_EQ(read(path()),
            "mode0 matches 1 wins 1 losses 0 streak 1 best 1\nmode1 matches 0 wins 0 losses 0 streak 0 best 0\n");
  EXPECT_EQ(read(dataDir / "ombrelunaQ.online"), save) << "the save file stays out of it";
  PlayerStatsFile next(dataDir.string());
  EXPECT_EQ(next.stats(), stats->stats());
}

TEST_F(PlayerStatsFileTest, AnUnreadableFileIsKeptAsideWithOneLineAndTheCountsStartAgain) {
  write("mode0 matches lots\n");
  EXPECT_EQ(stats->stats(), PlayerStats{});
  EXPECT_EQ(countLines(log::Level::Error, "Player statistics file " + path().string() +
                                              " cannot be understood (line 1 \"mode0 matches lots\" is not a mode's "
                                              "counts); kept aside as " +
                                              path().string() + ".unreadable-1, the counts start again"),
            1);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(read(dataDir / "player-stats.txt.unreadable-1"), "mode0 matches lots\n");
  stats->recordMatch(GameMode::TwoPlayers, true);
  EXPECT_EQ(stats->stats().of(GameMode::TwoPlayers), (ModeStats{1, 1, 0, 1, 1}));
  EXPECT_EQ(read(dataDir / "player-stats.txt.unreadable-1"), "mode0 matches lots\n") << "the kept file is left alone";
}

// A link at the name is left alone and said once; the session's counts stay in memory.
TEST_F(PlayerStatsFileTest, ALinkInThePlaceOfTheFileIsLeftAloneAndNotWritten) {
  const std::filesystem::path target = dataDir / "elsewhere.txt";
  std::ofstream(target) << "precious\n";
  std::filesystem::create_symlink(target, path());
  stats->recordMatch(GameMode::DrawnOpponent, false);
  stats->recordMatch(GameMode::DrawnOpponent, true);
  EXPECT_EQ(read(target), "precious\n");
  EXPECT_TRUE(std::filesystem::is_symlink(path()));
  EXPECT_EQ(stats->stats().of(GameMode::DrawnOpponent), (ModeStats{2, 1, 1, 1, 1}));
  ASSERT_EQ(lines.size(), 1u) << "said once";
  EXPECT_EQ(lines[0].text.rfind("Player statistics could not be read (", 0), 0u) << lines[0].text;
}

}  // namespace
}  // namespace rps
