/*
 * Runs tweens frame by frame and checks how far they got and whether the runner still holds them.
 * The slide helper makes a tween, marks it with the clock's current frame and adds it; frame then
 * moves the clock before it runs the runner, so time has passed when the tweens are worked out.
 * Targets and callback owners are objects of the runtime's tree, but the fixture's clock is
 * separate from the runtime's.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "engine/core/TweenEngine.h"
#include "engine/core/TweenRunner.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::Owner;

// A runner of its own on a clock the test moves; the targets live in the runtime's tree.
class TweenRunnerTest : public CoreTest {
 protected:
  // A slow linear slide along x that starts now.
  std::shared_ptr<TweenState> slide(ScreenObject& target) {
    auto t = std::make_shared<TweenState>();
    t->target = target.ref();
    t->channel = TweenChannel::LocalX;
    // Ten units in ten seconds at an even pace, so from x = 0 the position equals the elapsed
    // seconds: 0.1 after a frame of 0.1.
    t->end[0] = 10;
    t->duration = 10;
    t->ease = Ease::Linear;
    t->createdFrame = clock.frameCount();
    runner.add(t);
    return t;
  }
  void frame(float seconds = 0.1f) {
    clock.advance(seconds);
    runner.run();
  }
  bool holds(const std::shared_ptr<TweenState>& t) {
    return std::find(runner.tweens().begin(), runner.tweens().end(), t) != runner.tweens().end();
  }

  FrameClock clock;
  TweenRunner runner{clock};
};

TEST_F(TweenRunnerTest, ATweenStartsMovingInTheFrameAfterItWasMade) {
  auto& o = ScreenObject::create("O");
  clock.advance(0.1f);
  auto t = slide(o);
  // The clock has not moved since the tween was made, so this run falls in the same frame and must
  // leave it at 0.
  runner.run();
  EXPECT_EQ(t->elapsed, 0);
  frame();
  EXPECT_NEAR(o.localPosition().x, 0.1f, 1e-5f);
}

struct ClockCase {
  const char* name;
  float rate;
  bool frozen;
  bool unscaled;
  // The seconds expected after a frame of 0.2: 0.1 at half rate, 0 when frozen, and the full 0.2
  // for an unscaled tween in either state.
  double moved;
};

TEST_F(TweenRunnerTest, EachTweenFollowsItsOwnClock) {
  const ClockCase cases[] = {
      {"game clock", 1, false, false, 0.2},          {"game clock at half rate", 0.5f, false, false, 0.1},
      {"game clock frozen", 1, true, false, 0},      {"unscaled at half rate", 0.5f, false, true, 0.2},
      {"unscaled while frozen", 1, true, true, 0.2},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& o = ScreenObject::create("O");
    auto t = slide(o);
    t->unscaled = c.unscaled;
    clock.setRate(c.rate);
    clock.setFrozen(c.frozen);
    frame(0.2f);
    EXPECT_NEAR(t->elapsed, c.moved, 1e-6);
    o.destroy();
  }
}

TEST_F(TweenRunnerTest, ATweenIsKilledAndDroppedWhenItsTargetOrCallbackOwnerIsDestroyed) {
  auto& target = ScreenObject::create("Target");
  auto& other = ScreenObject::create("Other");
  Owner& owner = ScreenObject::create("Owner").addComponent<Owner>();
  auto ofTarget = slide(target);
  auto ofOwner = slide(other);
  ofOwner->callbackOwner = owner.weak_from_this();
  // An empty weak reference looks the same whether its owner has gone or none was ever set; this
  // flag tells the two apart.
  ofOwner->hasCallbackOwner = true;
  auto untouched = slide(other);
  target.destroy();
  owner.object().destroy();
  frame();
  EXPECT_TRUE(ofTarget->killed);
  EXPECT_TRUE(ofOwner->killed);
  EXPECT_FALSE(untouched->killed);
  EXPECT_FALSE(holds(ofTarget));
  EXPECT_FALSE(holds(ofOwner));
  EXPECT_TRUE(holds(untouched));
}

TEST_F(TweenRunnerTest, AFinishedTweenLandsOnItsEndAndIsDropped) {
  auto& o = ScreenObject::create("O");
  auto t = slide(o);
  // Ends between the first frame (0.1) and the second (0.2), so the second overshoots by 0.05 and
  // must still land on 10.
  t->duration = 0.15f;
  frame();
  EXPECT_TRUE(holds(t));
  frame();
  EXPECT_TRUE(t->finished);
  EXPECT_FLOAT_EQ(o.localPosition().x, 10);
  EXPECT_FALSE(holds(t));
}

TEST_F(TweenRunnerTest, ATweenMadeByACallbackWaitsForTheNextFrame) {
  auto& o = ScreenObject::create("O");
  auto& next = ScreenObject::create("Next");
  auto first = slide(o);
  // Shorter than one frame, so the callback adds its tween while the runner is still in its first
  // run.
  first->duration = 0.05f;
  std::shared_ptr<TweenState> second;
  first->onDone = [&] {
    second = slide(next);
    second->createdFrame = -1;  // even one not marked as made in this frame
  };
  frame();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->elapsed, 0);
  frame();
  EXPECT_NEAR(second->elapsed, 0.1, 1e-6);
}

TEST_F(TweenRunnerTest, DroppingOrphansLeavesTheCameraShakeAndTweensOfLiveTargets) {
  auto& o = ScreenObject::create("O");
  auto& gone = ScreenObject::create("Gone");
  auto live = slide(o);
  auto orphan = slide(gone);
  auto camera = std::make_shared<TweenState>();
  // The camera's tween has no target object, so its reference is as empty as an orphan's; this
  // flag is what keeps it.
  camera->targetsCamera = true;
  runner.add(camera);
  gone.destroy();
  step();  // the runtime removes the object
  runner.dropOrphans();
  EXPECT_TRUE(holds(live));
  EXPECT_TRUE(holds(camera));
  EXPECT_FALSE(holds(orphan));
}

}  // namespace
}  // namespace rps
