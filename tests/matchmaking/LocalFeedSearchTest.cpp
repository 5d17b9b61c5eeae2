// The whole search against the game's own random-user service over HTTP: the batch of 110,
// the candidates aged 25 or less, their portraits in the column, the draw.
#include <gtest/gtest.h>

#include "FeedServerFixture.h"
#include "FeedService.h"

namespace rps::testing {
namespace {

class LocalFeedSearchTest : public FeedServerFixture {
 protected:
  void SetUp() override {
    FeedServerFixture::SetUp();
    feed::ServiceOptions options;
    options.seed = 11;
    ASSERT_TRUE(startLocalFeed(options));
  }
};

TEST_F(LocalFeedSearchTest, FindsTheYoungCandidatesFetchesTheirPortraitsAndDrawsOne) {
  setCoins(100);
  startSearch();
  ASSERT_TRUE(runWithNetworkUntil([&] { return !search->opponentInfos.empty(); }));
  ASSERT_EQ(search->opponentInfos.size(), 110u);
  std::size_t young = 0;
  for (const Result& person : search->opponentInfos) young += person.dob.age <= 25;
  ASSERT_GE(young, 3u);
  EXPECT_EQ(search->opponentUsers->size(), young);
  ASSERT_TRUE(runWithNetworkUntil([&] { return search->loadFinished; }, 20000));
  EXPECT_EQ(search->opponentImages.size(), young);
  for (ScreenObject* picture : search->opponentImages) EXPECT_EQ(picture->image()->sprite->texture->width(), 128);
  EXPECT_FALSE(logged("Imaj yüklemede hata oluştu!"));
  ASSERT_TRUE(runUntilChosen());
  int p = lastDrawn();
  EXPECT_GE(p, 1);
  EXPECT_LE(p, static_cast<int>(young) - 2);
  EXPECT_EQ(coins(), 0);
}

}  // namespace
}  // namespace rps::testing
