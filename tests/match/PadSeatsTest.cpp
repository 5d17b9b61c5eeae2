/*
 * Checks how connected game pads are shared out between the two sides of a match. Each table row
 * gives a mode and a list of pad numbers, and the one parameterized test asks for both sides'
 * pads, with no value expected where a side gets none.
 */
#include <gtest/gtest.h>

#include "match/PadSeats.h"

namespace rps {
namespace {

using PadSeats::Side;

struct SeatCase {
  GameMode gameMode;
  std::vector<int> pads;
  std::optional<int> playerOne;
  std::optional<int> playerTwo;
  // gtest finds this overload by argument lookup and prints it when a row fails, so the failure
  // names the mode and pads.
  friend void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << "mode " << gameModeNumber(c.gameMode) << " pads";
    for (int pad : c.pads) *os << ' ' << pad;
  }
};

class PadSeatsTest : public ::testing::TestWithParam<SeatCase> {};

TEST_P(PadSeatsTest, GiveEachSideItsPad) {
  const SeatCase& c = GetParam();
  // Comparing optionals also catches a pad handed to a side that should have none.
  EXPECT_EQ(PadSeats::padFor(Side::PlayerOne, c.gameMode, c.pads), c.playerOne);
  EXPECT_EQ(PadSeats::padFor(Side::PlayerTwo, c.gameMode, c.pads), c.playerTwo);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, PadSeatsTest,
    ::testing::Values(SeatCase{GameMode::DrawnOpponent, {}, std::nullopt, std::nullopt},  // keys only
                      SeatCase{GameMode::DrawnOpponent, {0}, 0, std::nullopt},            // the opponent is drawn
                      SeatCase{GameMode::DrawnOpponent, {1, 2}, 1, std::nullopt},         // the first pad plugged in
                      SeatCase{GameMode::TwoPlayers, {}, std::nullopt, std::nullopt},
                      SeatCase{GameMode::TwoPlayers, {0}, std::nullopt, 0},  // the keyboard keeps player one
                      SeatCase{GameMode::TwoPlayers, {2}, std::nullopt, 2},
                      SeatCase{GameMode::TwoPlayers, {0, 1}, 0, 1},
                      SeatCase{GameMode::TwoPlayers, {1, 3}, 1, 3},       // slot 0 was unplugged
                      SeatCase{GameMode::TwoPlayers, {0, 1, 2}, 0, 1}));  // a third pad plays nothing

}  // namespace
}  // namespace rps
