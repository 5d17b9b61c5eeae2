/*
 * Checks how a frame clock turns the seconds given to advance() into a frame's length and two
 * running totals, one unscaled and one for the game. The tests set rate and freeze first, advance
 * by made-up lengths, then read the deltas of the last frame and the totals of all of them. No
 * real time passes, so the expected sums can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"

namespace rps {
namespace {

constexpr float kMax = FrameClock::kMaxFrameSeconds;

struct AdvanceCase {
  const char* name;
  float rate;
  bool frozen;
  float seconds;
  float countedUnscaled;
  float countedGame;
};

TEST(FrameClockTest, CountsEachFrameByItsCappedLengthTimesTheRateUnlessFrozen) {
  const AdvanceCase cases[] = {
      {"a short frame", 1, false, 0.25f, 0.25f, 0.25f},
      {"just under the cap", 1, false, kMax - 0.001f, kMax - 0.001f, kMax - 0.001f},
      {"a stall is capped", 1, false, 10, kMax, kMax},
      {"a stall at half rate", 0.5f, false, 10, kMax, kMax * 0.5f},
      {"a negative frame counts as none", 1, false, -0.5f, 0, 0},
      {"double rate", 2, false, 0.1f, 0.1f, 0.2f},
      {"rate zero", 0, false, 0.1f, 0.1f, 0},
      {"frozen", 1, true, 0.1f, 0.1f, 0},
      {"frozen at double rate", 2, true, 0.1f, 0.1f, 0},
  };
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameClock clock;
    clock.setRate(c.rate);
    clock.setFrozen(c.frozen);
    clock.advance(c.seconds);
    // The second equal frame tells deltas from totals: at double rate 0.1 s leaves a delta of 0.2
    // but a game time of 0.4.
    clock.advance(c.seconds);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), c.countedUnscaled);
    EXPECT_FLOAT_EQ(clock.deltaTime(), c.countedGame);
    EXPECT_NEAR(clock.unscaledTime(), 2.0 * c.countedUnscaled, 1e-6);
    EXPECT_NEAR(clock.gameTime(), 2.0 * c.countedGame, 1e-6);
    EXPECT_EQ(clock.frameCount(), 2);
  }
}

TEST(FrameClockTest, AFrozenClockKeepsItsRateAndGoesOnFromWhereItStood) {
  FrameClock clock;
  clock.setRate(0.5f);
  clock.advance(0.2f);
  clock.setFrozen(true);
  clock.advance(0.2f);
  clock.advance(0.2f);
  // Only the first frame counted, 0.2 * 0.5; the two frozen ones still go into the unscaled time
  // and the frame count.
  EXPECT_NEAR(clock.gameTime(), 0.1, 1e-6);
  EXPECT_FLOAT_EQ(clock.rate(), 0.5f);
  clock.setFrozen(false);
  clock.advance(0.2f);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.1f);
  EXPECT_NEAR(clock.gameTime(), 0.2, 1e-6);
  EXPECT_NEAR(clock.unscaledTime(), 0.8, 1e-6);
  EXPECT_EQ(clock.frameCount(), 4);
}

TEST(FrameClockTest, ARateChangeCountsFromTheNextFrame) {
  FrameClock clock;
  clock.advance(0.1f);
  clock.setRate(3);
  // The delta of a frame already counted stays as it was.
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.1f);
  clock.advance(0.1f);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.3f);
  EXPECT_NEAR(clock.gameTime(), 0.4, 1e-6);
}

}  // namespace
}  // namespace rps
