#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/sdl/FramePacer.h"

namespace rps {
namespace {

constexpr double kPeriod = 1.0 / 60;

// Runs frames of the given lengths; the times each frame starts at, the first at 0. The beat
// starts as the first frame ends.
// `sleepRounding` is how the sleep comes out: to whole milliseconds down, as SDL_Delay takes
// them, when true.
std::vector<double> frameStarts(const std::vector<double>& workSeconds, bool sleepRounding) {
  FramePacer pacer(kPeriod);
  std::vector<double> starts;
  double now = 0;
  for (double work : workSeconds) {
    starts.push_back(now);
    now += work;
    double wait = pacer.waitAfterFrame(now);
    if (sleepRounding) wait = std::floor(wait * 1000) / 1000;
    now += wait;
  }
  return starts;
}

TEST(FramePacerTest, FramesStartOnTheBeatWhateverTheirWork) {
  const std::vector<double> work = {0.002, 0.010, 0.016, 0.001, 0.005};
  const std::vector<double> starts = frameStarts(work, false);
  for (std::size_t k = 1; k < starts.size(); ++k) EXPECT_NEAR(starts[k], work[0] + k * kPeriod, 1e-9) << "frame " << k;
}

TEST(FramePacerTest, SleepsRoundedToMillisecondsStillGiveTheRateAsked) {
  const std::vector<double> starts = frameStarts(std::vector<double>(601, 0.003), true);
  // 600 periods from the first frame to the last: ten seconds, within a period.
  EXPECT_NEAR(starts.back() - starts.front(), 10.0, kPeriod);
}

TEST(FramePacerTest, ALateFrameIsMadeUpByTheNext) {
  const std::vector<double> starts = frameStarts({0.001, 0.025, 0.001, 0.001, 0.001}, false);
  EXPECT_NEAR(starts[2], 0.001 + kPeriod + 0.025, 1e-9) << "the frame after the late one starts at once";
  EXPECT_NEAR(starts[3], 0.001 + 3 * kPeriod, 1e-9) << "and the one after that is back on the beat";
}

TEST(FramePacerTest, AStallMovesTheBeatInsteadOfRushingFrames) {
  const std::vector<double> starts = frameStarts({0.001, 0.200, 0.001, 0.001, 0.001}, false);
  EXPECT_NEAR(starts[2], 0.201 + kPeriod, 1e-9) << "the frame after the stall starts at once";
  EXPECT_NEAR(starts[3] - starts[2], kPeriod, 1e-9) << "no frames crowd in after a stall";
  EXPECT_NEAR(starts[4] - starts[3], kPeriod, 1e-9);
}

}  // namespace
}  // namespace rps
