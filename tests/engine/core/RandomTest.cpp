/*
 * Checks the random source by drawing from it many times: a seed or a fresh runtime must repeat
 * the sequence, integer ranges leave out their upper end and float ranges stay within both ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "CoreTest.h"
#include "platform/Random.h"

namespace rps {
namespace {

using testing::CoreTest;

class RandomTest : public CoreTest {};

// Mixes integer, float and unit draws, 120 numbers in all, so that a difference in one kind shows
// up. Integers below 1000 convert to float exactly, so results can be compared for equality.
std::vector<float> draws(uint64_t seed) {
  Random::seed(seed);
  std::vector<float> out;
  for (int i = 0; i < 40; ++i) {
    out.push_back(static_cast<float>(Random::range(0, 1000)));
    out.push_back(Random::range(-3.0f, 3.0f));
    out.push_back(Random::value());
  }
  return out;
}

TEST_F(RandomTest, ASeedRepeatsItsSequence) {
  std::vector<float> first = draws(2024);
  EXPECT_EQ(draws(2024), first);
  EXPECT_NE(draws(2025), first);
}

// Nothing may draw before the first loop, or it would not begin at the start of the sequence that
// the reset returns to.
TEST_F(RandomTest, AFreshRuntimeStartsFromTheSameSequence) {
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::range(0, 1 << 30));
  Runtime::reset();
  std::vector<int> again;
  for (int i = 0; i < 20; ++i) again.push_back(Random::range(0, 1 << 30));
  EXPECT_EQ(again, first);
}

TEST_F(RandomTest, AnIntegerRangeNeverReturnsItsExclusiveEnd) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 1}, {0, 2}, {0, 3}, {-5, -3}, {10, 14}, {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << ")");
    std::set<int> seen;
    // The widest range has 4 values, so 2000 draws practically cannot miss one. For {-5, -3} the
    // set must hold just -5 and -4.
    for (int i = 0; i < 2000; ++i) {
      int v = Random::range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << "every value in the range comes up";
  }
}

// Equal or reversed ends give the first argument.
TEST_F(RandomTest, AnEmptyIntegerRangeGivesItsStart) {
  EXPECT_EQ(Random::range(4, 4), 4);
  EXPECT_EQ(Random::range(4, 2), 4);
}

TEST_F(RandomTest, AFloatRangeStaysWithinBothEndsAndSpansThem) {
  struct Case {
    float min, max;
  };
  const Case cases[] = {{0, 1}, {-3, 3}, {-180, 180}, {0.25f, 0.5f}, {-100, 0.001f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << "]");
    // Starting from the opposite ends lets the draws pull both marks outward. For -3 to 3 the span
    // is 6, so the lowest draw must fall below -2.94 and the highest rise above 2.94.
    float low = c.max, high = c.min;
    for (int i = 0; i < 5000; ++i) {
      float v = Random::range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    float span = c.max - c.min;
    EXPECT_LT(low, c.min + span * 0.01f);
    EXPECT_GT(high, c.max - span * 0.01f);
  }
  EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace rps
