// The drawn opponent handed from the versus screen to the match: it outlasts the screen loads of
// the match and its rematches, the next hand-over replaces it, and none leaves no opponent.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "matchmaking/MatchOpponent.h"
#include "platform/Screens.h"

namespace rps {
namespace {

class MatchOpponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::reset();
    Screens::add({"MatchOpponentTest.Match", 9601, [] {}});
  }
  void TearDown() override { Runtime::reset(); }
  static void loadTheMatch() {
    Screens::load("MatchOpponentTest.Match");
    Runtime::get().step(0.1f);
  }
};

TEST_F(MatchOpponentTest, OutlastsTheMatchAndItsRematches) {
  MatchOpponent::handOver(DrawnOpponent{"ADA", "tr", "female", nullptr});
  loadTheMatch();
  loadTheMatch();
  ASSERT_NE(MatchOpponent::current(), nullptr);
  EXPECT_EQ(MatchOpponent::current()->name, "ADA");
  EXPECT_EQ(MatchOpponent::current()->sex, "female");
}

TEST_F(MatchOpponentTest, TheNextHandOverReplacesTheOneBefore) {
  MatchOpponent::handOver(DrawnOpponent{"ADA", "tr", "female", nullptr});
  loadTheMatch();
  MatchOpponent::handOver(DrawnOpponent{"BO", "us", "male", nullptr});
  loadTheMatch();
  ASSERT_NE(MatchOpponent::current(), nullptr);
  EXPECT_EQ(MatchOpponent::current()->name, "BO");
  int carriers = 0;
  for (ScreenObject* root : Runtime::get().objects().roots())
    carriers += root->getComponent<MatchOpponent>() != nullptr;
  EXPECT_EQ(carriers, 1);
}

TEST_F(MatchOpponentTest, HandingOverNoneLeavesNoOpponentAtOnce) {
  MatchOpponent::handOver(DrawnOpponent{"ADA", "tr", "female", nullptr});
  loadTheMatch();
  MatchOpponent::handOver(std::nullopt);
  EXPECT_EQ(MatchOpponent::current(), nullptr);
  loadTheMatch();
  EXPECT_EQ(MatchOpponent::current(), nullptr);
}

TEST_F(MatchOpponentTest, ARunStartedWithoutASearchHasNone) {
  loadTheMatch();
  EXPECT_EQ(MatchOpponent::current(), nullptr);
}

}  // namespace
}  // namespace rps
