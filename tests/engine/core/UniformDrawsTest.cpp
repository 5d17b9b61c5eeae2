#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/UniformDraws.h"

namespace rps {
namespace {

// The draws a seed gives on every toolchain and processor: libstdc++'s own numbers for these
// seeds, written down once from the GCC 12 desktop build.
TEST(UniformDrawsTest, ASeedGivesTheRecordedNumbersOnEveryToolchain) {
  struct Case {
    uint64_t seed;
    std::vector<int> integers;        // between(-5, 994)
    std::vector<uint64_t> gridSteps;  // below(2^24 + 1), after the integers
  };
  const Case cases[] = {
      {1, {128, 131, 446, 16, 345, 906}, {7897910, 1248645, 9560449}},
      {2024, {607, 789, 260, 329, 1, 135}, {15711037, 9509659, 3916896}},
      {987654321, {961, 290, 959, 314, 376, 876}, {10359901, 5773651, 3443874}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed);
    std::mt19937_64 source(c.seed);
    std::vector<int> integers;
    for (std::size_t i = 0; i < c.integers.size(); ++i) integers.push_back(draws::between(source, -5, 994));
    std::vector<uint64_t> steps;
    for (std::size_t i = 0; i < c.gridSteps.size(); ++i) steps.push_back(draws::below(source, (1u << 24) + 1));
    EXPECT_EQ(integers, c.integers);
    EXPECT_EQ(steps, c.gridSteps);
  }
}

#if defined(__GLIBCXX__)
// Against the library they reproduce, over ranges that reach the rejection step: a bound just
// above 2^63 rejects nearly half of the outputs, so a different retry would show at once.
TEST(UniformDrawsTest, TheyDrawWhatLibstdcxxDraws) {
  struct Case {
    int min, max;
  };
  const Case integerRanges[] = {{0, 0},
                                {0, 1},
                                {0, 2},
                                {-5, -3},
                                {2, 6},
                                {-1, 1},
                                {0, 999},
                                {1, 10},
                                {-2147483647 - 1, 2147483647},
                                {0, 2147483647},
                                {-2147483647 - 1, 0}};
  const uint64_t bounds[] = {
      1, 2, 3, 7, (1u << 24) + 1, uint64_t(1) << 32, (uint64_t(1) << 63) + 1, (uint64_t(3) << 61) + 12345};
  const uint64_t seeds[] = {0, 1, 12345, 2024, 20240611, 987654321, 0xFFFFFFFFFFFFFFFFull};
  for (uint64_t seed : seeds) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    for (const Case& r : integerRanges) {
      std::mt19937_64 ours(seed), theirs(seed);
      std::uniform_int_distribution<int> library(r.min, r.max);
      for (int i = 0; i < 300; ++i)
        ASSERT_EQ(draws::between(ours, r.min, r.max), library(theirs))
            << "[" << r.min << ", " << r.max << "] draw " << i;
      EXPECT_EQ(ours(), theirs()) << "both used as many outputs";
    }
    for (uint64_t bound : bounds) {
      std::mt19937_64 ours(seed), theirs(seed);
      std::uniform_int_distribution<uint64_t> library(0, bound - 1);
      for (int i = 0; i < 300; ++i)
        ASSERT_EQ(draws::below(ours, bound), library(theirs)) << "bound " << bound << " draw " << i;
      EXPECT_EQ(ours(), theirs()) << "both used as many outputs";
    }
  }
}
#endif

}  // namespace
}  // namespace rps
