/*
 * Checks the game clock and the unscaled clock through the running engine, together with what
 * waits on them: component updates, delayed calls, routines and tweens. A test sets the rate,
 * steps whole frames of a chosen length and compares positions, scales and marks with the time
 * each clock should have counted. The rate touches the game clock alone, while the cap on a long
 * frame holds for both.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::Owner;

// Moves its object along x by `speed` units per second of one of the clocks.
class Mover : public Component {
 public:
  Mover(float speed, bool unscaled) : speed_(speed), unscaled_(unscaled) {}
  void update() override {
    // Read anew in each frame, so a rate change shows in the next movement without the component
    // being told.
    float dt = unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    object().setLocalPosition(object().localPosition() + Vec3{speed_ * dt, 0, 0});
  }

 private:
  float speed_;
  bool unscaled_;
};

// The mark is taken by value because the routine outlives the call that made it: its parameters
// are kept with it while it waits, but a reference to the caller's temporary would dangle.
Routine markAfter(std::vector<std::string>* marks, float seconds, bool unscaled, std::string mark) {
  co_await (unscaled ? waitUnscaled(seconds) : wait(seconds));
  marks->push_back(mark);
}

class GameClockTest : public CoreTest {};

struct FrameCase {
  float stepSeconds;
  float rate;
  // The frame's length after the cap, and never below zero; the game delta expected is this times
  // the rate.
  float countedUnscaled;
};

TEST_F(GameClockTest, CountsAFrameUpToTheLongestFrame) {
  constexpr float kMax = Runtime::kMaxFrameSeconds;
  const FrameCase cases[] = {
      {0.25f, 1, 0.25f}, {kMax - 0.001f, 1, kMax - 0.001f},
      {kMax, 1, kMax},   {kMax + 0.001f, 1, kMax},
      {10.0f, 1, kMax},  {10.0f, 0.5f, kMax},
      {0.2f, 2, 0.2f},   {-0.5f, 1, 0},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.stepSeconds << " at rate " << c.rate);
    // Both totals must start from zero in each case, since they are compared with exactly two
    // frames. The rate is set after the reset for the same reason: it belongs to this case.
    Runtime::reset();
    Time::setRate(c.rate);
    step(c.stepSeconds);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.countedUnscaled);
    EXPECT_FLOAT_EQ(Time::deltaTime(), c.countedUnscaled * c.rate);
    step(c.stepSeconds);
    EXPECT_NEAR(Time::unscaledTime(), 2.0 * c.countedUnscaled, 1e-6);
    EXPECT_NEAR(Time::time(), 2.0 * c.countedUnscaled * c.rate, 1e-6);
  }
}

TEST_F(GameClockTest, ANegativeRateStopsTheClock) {
  Time::setRate(-2);
  // The rate itself reads back as 0, not -2, so game time can't run backwards.
  EXPECT_EQ(Time::rate(), 0);
  step(0.1f);
  EXPECT_EQ(Time::deltaTime(), 0);
  EXPECT_EQ(Time::time(), 0);
}

TEST_F(GameClockTest, ALongStallMovesDelayedCallsAndUnscaledWaitsByAThirdOfASecondAFrame) {
  auto& owner = ScreenObject::create("Owner").addComponent<Owner>();
  std::vector<std::string> marks;
  owner.schedule("late", 1.0f, [&] { marks.push_back(testing::atFrame("call")); });
  owner.startRoutine(markAfter(&marks, 1.0f, true, "unscaled"));
  // Each 5 s step counts only as the longest frame, about a third of a second. Two of them stay
  // under the 1 s both waits need, and the third reaches it.
  step(5.0f);
  step(5.0f);
  EXPECT_TRUE(marks.empty());
  step(5.0f);
  EXPECT_EQ(marks, (std::vector<std::string>{"f3 call", "unscaled"}));
}

TEST_F(GameClockTest, RateZeroFreezesTheGameClockWhileTheUnscaledClockGoesOn) {
  auto& frozen = ScreenObject::create("Frozen");
  auto& frozenOwner = frozen.addComponent<Owner>();
  frozen.addComponent<Mover>(1.0f, false);
  auto& free = ScreenObject::create("Free");
  auto& freeOwner = free.addComponent<Owner>();
  free.addComponent<Mover>(1.0f, true);

  std::vector<std::string> marks;
  frozenOwner.schedule("call", 0.2f, [&] { marks.push_back("call"); });
  frozenOwner.startRoutine(markAfter(&marks, 0.2f, false, "routine"));
  tween::scale(frozen, 2.0f, 0.2f).setEase(Ease::Linear);
  freeOwner.startRoutine(markAfter(&marks, 0.2f, true, "unscaled routine"));
  tween::moveY(free, 3.0f, 0.2f).setEase(Ease::Linear).unscaled();

  Time::setRate(0);
  // One unscaled second goes by, five times the 0.2 s that each piece of work needs, so anything
  // wrongly tied to the unscaled clock would have finished.
  steps(10, 0.1f);
  EXPECT_EQ(Time::deltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_EQ(Time::time(), 0);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
  EXPECT_EQ(marks, std::vector<std::string>{"unscaled routine"});
  EXPECT_EQ(frozen.localPosition().x, 0);
  EXPECT_EQ(frozen.localScale().x, 1);
  // Ten added steps of 0.1 may round, hence the tolerance; the finished tween is compared exactly,
  // as it must end on its target.
  EXPECT_NEAR(free.localPosition().x, 1.0f, 1e-5f);
  EXPECT_EQ(free.position().y, 3.0f);

  // Nothing was lost while the clock stood: the game-clock work is due 0.2 s after it runs again.
  Time::setRate(1);
  step(0.1f);
  EXPECT_EQ(marks.size(), 1u);
  // Half of the 0.2 s has run, so the linear scale from 1 to 2 stands at 1.5.
  EXPECT_NEAR(frozen.localScale().x, 1.5f, 1e-5f);
  step(0.1f);
  EXPECT_EQ(marks, (std::vector<std::string>{"unscaled routine", "call", "routine"}));
  EXPECT_EQ(frozen.localScale().x, 2.0f);
  EXPECT_NEAR(frozen.localPosition().x, 0.2f, 1e-5f);
}

TEST_F(GameClockTest, AHalfRateHalvesGameClockMovement) {
  auto& o = ScreenObject::create("Walker");
  o.addComponent<Mover>(2.0f, false);
  Time::setRate(0.5f);
  steps(4, 0.25f);
  // Four frames of 0.25 s at half rate make 0.5 s of game time, times 2 units per second.
  EXPECT_NEAR(o.localPosition().x, 1.0f, 1e-6f);
  EXPECT_NEAR(Time::time(), 0.5, 1e-9);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
}

}  // namespace
}  // namespace rps
