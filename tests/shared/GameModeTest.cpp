/*
 * Checks that mode numbers 0 and 1 convert to a mode and back, and that 2 and -1 give none.
 */
#include <gtest/gtest.h>

#include "shared/GameMode.h"

namespace rps {
namespace {

struct NumberCase {
  int number;
  std::optional<GameMode> mode;
};

TEST(GameModeNumber, NamesOnlyTheTwoModes) {
  const NumberCase cases[] = {
      {0, GameMode::DrawnOpponent}, {1, GameMode::TwoPlayers}, {2, std::nullopt}, {-1, std::nullopt}};
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(gameModeFromNumber(c.number), c.mode);
    // An empty optional has no mode to convert back.
    if (c.mode) {
      EXPECT_EQ(gameModeNumber(*c.mode), c.number);
    }
  }
}

}  // namespace
}  // namespace rps
