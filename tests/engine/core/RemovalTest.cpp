// An object removed during a stage of the frame is not visited again later in that stage:
// neither its per-frame call, nor its delayed calls, routines or tweens.
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::HookedComponent;
using testing::Owner;

Routine removeAfterAWait(ScreenObject* victim) {
  co_await wait(0.1f);
  victim->destroy();
}

Routine countFrames(int* frames) {
  for (;;) {
    co_await wait(0.0f);
    ++*frames;
  }
}

class RemovalTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The remover comes first in the tree, so in every stage it is visited before the victim.
    remover = &ScreenObject::create("Remover").addComponent<Owner>();
    victim = &ScreenObject::create("Victim");
  }
  Owner* remover = nullptr;
  ScreenObject* victim = nullptr;
  int victimVisits = 0;
};

TEST_F(RemovalTest, PerFrameCallsOfARemovedObjectStopInTheSameFrame) {
  remover->object().addComponent<HookedComponent>(testing::onUpdate([this](Component&) {
    if (Time::frameCount() == 2) victim->destroy();
  }));
  victim->addComponent<HookedComponent>(testing::onUpdate([this](Component&) { ++victimVisits; }));
  steps(4);
  EXPECT_EQ(victimVisits, 1) << "only in frame 1";
}

TEST_F(RemovalTest, DelayedCallsOfARemovedObjectDoNotRunWhenDueInTheSameFrame) {
  auto& owner = victim->addComponent<Owner>();
  remover->schedule("remove", 0.2f, [this] { victim->destroy(); });
  owner.schedule("visit", 0.2f, [this] { ++victimVisits; });
  steps(4);
  EXPECT_EQ(victimVisits, 0);
}

TEST_F(RemovalTest, RoutinesOfARemovedObjectDoNotResumeInTheSameFrame) {
  remover->startRoutine(removeAfterAWait(victim));
  victim->addComponent<Owner>().startRoutine(countFrames(&victimVisits));
  steps(4);
  EXPECT_EQ(victimVisits, 0) << "the victim's routine was due in frame 1, after the removal";
}

TEST_F(RemovalTest, TweensOfARemovedObjectDoNotMoveInTheSameFrame) {
  ScreenObject& mover = ScreenObject::create("Mover");
  tween::moveX(mover, 1, 0.1f).onComplete(*remover, [this] { victim->destroy(); });
  tween::moveX(*victim, 10, 1).setEase(Ease::Linear);
  const ScreenObject::Ptr kept = victim->shared_from_this();  // readable after its removal
  step();
  EXPECT_EQ(victim->position().x, 0) << "the removal came first in that frame's tweens";
}

}  // namespace
}  // namespace rps
