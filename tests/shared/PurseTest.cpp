// Every payment and charge goes through Purse::changed: exact inside the 32-bit range, held at
// its ends outside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shared/Purse.h"

namespace rps::testing {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct PurseCase {
  std::int32_t purse;
  std::int32_t change;
  std::int32_t expected;
};

TEST(Purse, ChangesExactlyInsideTheRangeAndStopsAtItsEnds) {
  const PurseCase cases[] = {
      {100, -100, 0},   // the entry fee on the smallest purse that may pay it
      {100, 200, 300},  // a win
      {0, 0, 0},
      {2147483600, 200, kMax},  // a win on a nearly full purse
      {2147483600, 100, kMax},  // an advert reward on a nearly full purse
      {2147483547, 100, kMax},  // lands exactly on the top
      {2147483548, 100, kMax},
      {kMax, 1, kMax},
      {kMax, kMax, kMax},
      {kMax, -100, kMax - 100},   // a full purse can still pay
      {-2147483600, -100, kMin},  // a rematch fee at the bottom
      {-2147483548, -100, kMin},  // lands exactly on the bottom
      {kMin, -1, kMin},
      {kMin, kMin, kMin},
      {kMin, 100, kMin + 100},
      {kMin, kMax, -1},
      {kMax, kMin, -1},
  };
  for (const PurseCase& c : cases) {
    EXPECT_EQ(Purse::changed(c.purse, c.change), c.expected) << c.purse << " + " << c.change;
  }
}

}  // namespace
}  // namespace rps::testing
