/*
 * Fills small caches to their capacity or past it and checks through find and size which keys
 * remain after eviction, replacement and clear.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/LruCache.h"

namespace rps {
namespace {

TEST(LruCacheTest, ForgetsTheEntryUsedLongestAgo) {
  LruCache<std::string, int> cache(3);
  cache.put("rock", 1);
  cache.put("paper", 2);
  cache.put("scissors", 3);
  ASSERT_EQ(cache.find("rock"), 1);  // now the most recent
  // The cache is full at three entries, so this put pushes one out: paper, because the find above
  // moved rock ahead of it. Without that find rock would be the one to go.
  cache.put("lizard", 4);
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_FALSE(cache.find("paper"));
  EXPECT_EQ(cache.find("rock"), 1);
  EXPECT_EQ(cache.find("scissors"), 3);
  EXPECT_EQ(cache.find("lizard"), 4);
}

TEST(LruCacheTest, PuttingAKnownKeyReplacesItsValueAndKeepsTheSize) {
  LruCache<std::string, int> cache(2);
  cache.put("rock", 1);
  cache.put("paper", 2);
  cache.put("rock", 10);
  EXPECT_EQ(cache.size(), 2u);
  cache.put("scissors", 3);  // paper is now the oldest
  EXPECT_EQ(cache.find("rock"), 10);
  EXPECT_FALSE(cache.find("paper"));
}

TEST(LruCacheTest, ClearForgetsEverything) {
  LruCache<int, int> cache(4);
  for (int i = 0; i < 4; ++i) cache.put(i, i * i);
  cache.clear();
  EXPECT_EQ(cache.size(), 0u);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(cache.find(i));
}

}  // namespace
}  // namespace rps
