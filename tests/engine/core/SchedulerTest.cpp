/*
 * Drives a scheduler by hand and compares the list of texts its calls leave behind. Most tests
 * schedule named calls for owner components, move the fixture's own clock and let a run fire what
 * has become due, so the order of the list is the order of the calls. The routine test leaves that
 * scheduler aside: it resumes coroutines through the static runRoutines, and their waits follow
 * the runtime's clock instead.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "engine/core/Scheduler.h"
#include "platform/Routine.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::Owner;
using Marks = std::vector<std::string>;

// A scheduler of its own on a clock the test moves; the owners live in the runtime's tree.
class SchedulerTest : public CoreTest {
 protected:
  static Owner& owner(const std::string& name) { return ScreenObject::create(name).addComponent<Owner>(); }
  void mark(Component& by, const std::string& name, double delay, const std::string& text) {
    scheduler.schedule(by, name, delay, [this, text] { marks.push_back(text); });
  }
  // The clock has to move first, because runDue judges by the time the clock shows when it is
  // called.
  void advance(float seconds) {
    clock.advance(seconds);
    scheduler.runDue();
  }

  FrameClock clock;
  // Built from the clock, so the clock must stay declared above it: members are initialised in the
  // order they are declared.
  Scheduler scheduler{clock};
  Marks marks;
};

TEST_F(SchedulerTest, RunsEarliestDueFirstAndEqualDueTimesInSchedulingOrder) {
  Owner& a = owner("A");
  Owner& b = owner("B");
  mark(a, "late", 0.3, "a late");
  mark(b, "tie", 0.2, "b tie first");
  mark(a, "tie", 0.2, "a tie second");
  mark(b, "early", 0.1, "b early");
  mark(a, "tie", 0.2, "a tie third");
  // At 0.25 the calls due at 0.1 and 0.2 have come up and the one at 0.3 has not. The tie runs b,
  // a, a, as scheduled, whoever owns the calls.
  advance(0.25f);
  EXPECT_EQ(marks, (Marks{"b early", "b tie first", "a tie second", "a tie third"}));
  advance(0.1f);
  EXPECT_EQ(marks.back(), "a late");
}

TEST_F(SchedulerTest, ACallIsDueOnlyOnceItsDelayHasPassedOnTheGameClock) {
  Owner& a = owner("A");
  clock.setRate(0.5f);
  mark(a, "call", 0.1, "fired");
  // At half rate 0.1 seconds bring only 0.05 of game time, short of the delay; the second advance
  // reaches 0.1.
  advance(0.1f);
  EXPECT_TRUE(marks.empty());
  EXPECT_TRUE(scheduler.scheduled(a, "call"));
  advance(0.1f);
  EXPECT_EQ(marks, Marks{"fired"});
  EXPECT_FALSE(scheduler.scheduled(a, "call"));
}

TEST_F(SchedulerTest, ANegativeDelayIsDueInTheNextRun) {
  Owner& a = owner("A");
  clock.advance(1);
  mark(a, "call", -5, "fired");
  scheduler.runDue();
  EXPECT_EQ(marks, Marks{"fired"});
}

TEST_F(SchedulerTest, CancelEndsTheCallsOfThatNameOfThatOwnerOnly) {
  Owner& a = owner("A");
  Owner& b = owner("B");
  mark(a, "beep", 0.1, "a beep 1");
  mark(a, "beep", 0.2, "a beep 2");
  mark(a, "other", 0.1, "a other");
  mark(b, "beep", 0.1, "b beep");
  scheduler.cancel(a, "beep");
  EXPECT_FALSE(scheduler.scheduled(a, "beep"));
  EXPECT_TRUE(scheduler.scheduled(a, "other"));
  EXPECT_TRUE(scheduler.scheduled(b, "beep"));
  advance(0.3f);
  EXPECT_EQ(marks, (Marks{"a other", "b beep"}));
}

TEST_F(SchedulerTest, ACallScheduledByACallWaitsForTheNextRun) {
  Owner& a = owner("A");
  scheduler.schedule(a, "first", 0, [&] {
    marks.push_back("first");
    mark(a, "second", 0, "second");
  });
  // The second call has no delay, yet this run must leave it alone, or a call that schedules
  // itself anew with no delay would keep one run from ever ending.
  scheduler.runDue();
  EXPECT_EQ(marks, Marks{"first"});
  scheduler.runDue();
  EXPECT_EQ(marks, (Marks{"first", "second"}));
}

TEST_F(SchedulerTest, TheCallsOfADestroyedObjectEndSilentlyAndThoseOfAGoneOwnerAreDropped) {
  Owner& a = owner("A");
  Owner& b = owner("B");
  mark(a, "call", 0.1, "a");
  mark(b, "call", 0.1, "b");
  a.object().destroy();
  advance(0.1f);
  EXPECT_EQ(marks, Marks{"b"});

  // What a call holds is let go once its owner has gone, without the call running.
  Owner& c = owner("C");
  auto held = std::make_shared<int>(0);
  scheduler.schedule(c, "call", 1, [this, held] { marks.push_back("c"); });
  c.object().destroy();
  step();  // the runtime removes the object, and the owner goes with it
  scheduler.dropOrphans();
  // The one left is the test's own pointer, so the copy captured by the call has been released.
  EXPECT_EQ(held.use_count(), 1);
  advance(1);
  EXPECT_EQ(marks, Marks{"b"});
}

// The name is taken by value because a coroutine keeps its parameters in its frame; a reference to
// a temporary would dangle after the wait.
Routine markTwice(Marks* marks, std::string name) {
  marks->push_back(name + " 1");
  co_await wait(0.1f);
  marks->push_back(name + " 2");
}

TEST_F(SchedulerTest, RoutinesResumeOwnerByOwnerAndNotOnADestroyedObject) {
  Owner& a = owner("A");
  Owner& b = owner("B");
  Owner& c = owner("C");
  a.startRoutine(markTwice(&marks, "a"));
  b.startRoutine(markTwice(&marks, "b"));
  c.startRoutine(markTwice(&marks, "c"));
  marks.clear();
  const std::vector<std::shared_ptr<Component>> order{c.shared_from_this(), a.shared_from_this(), b.shared_from_this()};
  Scheduler::runRoutines(order);
  EXPECT_TRUE(marks.empty());
  b.object().destroy();
  Runtime::get().clock().advance(0.1f);  // the routines' waits follow the runtime's game clock
  Scheduler::runRoutines(order);
  // The order is that of the list handed in, not that in which the routines started.
  EXPECT_EQ(marks, (Marks{"c 2", "a 2"}));
}

}  // namespace
}  // namespace rps
