/*
 * Checks when a component's delayed calls fire and what ends them, on a runtime stepped by hand.
 * The calls made by mark write their text with the frame number into marks, so one comparison
 * shows both order and timing. Steps last 0.1 s unless a test says otherwise, so a delay of 0.3 s
 * set before the first step is due in frame 3.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "platform/Screens.h"

namespace rps {
namespace {

using testing::atFrame;
using testing::CoreTest;
using testing::HookedComponent;
using testing::onCreated;
using testing::onUpdate;
using testing::Owner;
using Marks = std::vector<std::string>;

class DelayedCallTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Made after the base class has reset the runtime, since the owner has to live in the fresh
    // one.
    owner = &ScreenObject::create("Owner").addComponent<Owner>();
  }
  // Belongs to its screen object, so it must not be used once that object is destroyed.
  Owner* owner = nullptr;
  Marks marks;
  std::function<void()> mark(std::string text) {
    // The text is copied, but the frame number is read when the call fires, not when it is
    // scheduled.
    return [this, text] { marks.push_back(atFrame(text)); };
  }
};

struct DueCase {
  float delay;
  float frameSeconds;
  int64_t firingFrame;
};

TEST_F(DelayedCallTest, FiresInTheFrameItIsDueAndNotAFrameBefore) {
  const DueCase cases[] = {
      {0.0f, 0.1f, 1},  {0.05f, 0.1f, 1},      {0.1f, 0.1f, 1},        {0.29f, 0.1f, 3},      {0.3f, 0.1f, 3},
      {0.31f, 0.1f, 4}, {0.5f, 1 / 60.0f, 30}, {0.51f, 1 / 60.0f, 31}, {1.0f, 1 / 30.0f, 30}, {2.0f, 1 / 60.0f, 120},
  };
  for (const DueCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " in frames of " << c.frameSeconds);
    // Each case needs its frame count to start at zero, and so its own owner; the fixture's is
    // left alone here.
    Runtime::reset();
    auto& o = ScreenObject::create("Owner").addComponent<Owner>();
    int64_t firedAt = -1;
    o.schedule("due", c.delay, [&] { firedAt = Time::frameCount(); });
    // The limit lies above the largest expected frame, 120, and ends the loop if the call never
    // fires, leaving firedAt at -1.
    for (int i = 0; i < 200 && firedAt < 0; ++i) step(c.frameSeconds);
    EXPECT_EQ(firedAt, c.firingFrame);
  }
}

// Scheduled during frame 2 with a delay of two frames, so it is due in frame 4.
TEST_F(DelayedCallTest, CountsItsDelayFromTheFrameItWasScheduledIn) {
  ScreenObject::create("Scheduler").addComponent<HookedComponent>(onUpdate([this](Component& c) {
    if (Time::frameCount() == 2) c.schedule("later", 0.2f, mark("later"));
  }));
  steps(6);
  EXPECT_EQ(marks, Marks{"f4 later"});
}

// A name does not identify one call: scheduling under it again adds a call and replaces none.
TEST_F(DelayedCallTest, SeveralCallsWithOneNameFireInDueOrderThenInSchedulingOrder) {
  owner->schedule("tick", 0.3f, mark("third"));
  owner->schedule("tick", 0.1f, mark("first"));
  owner->schedule("tick", 0.1f, mark("second"));
  steps(3);
  EXPECT_EQ(marks, (Marks{"f1 first", "f1 second", "f3 third"}));
  EXPECT_FALSE(owner->isScheduled("tick"));
}

// One step is taken first, so the cancel meets calls already waiting. Both blinks of the owner
// end, while its hop and the other component's blink still fire in frame 2.
TEST_F(DelayedCallTest, CancelEndsEveryCallOfThatNameOfThatComponentOnly) {
  auto& other = ScreenObject::create("Other").addComponent<Owner>();
  owner->schedule("blink", 0.2f, mark("blink 1"));
  owner->schedule("blink", 0.4f, mark("blink 2"));
  owner->schedule("hop", 0.2f, mark("hop"));
  other.schedule("blink", 0.2f, mark("other blink"));
  step();
  EXPECT_TRUE(owner->isScheduled("blink"));
  owner->cancelScheduled("blink");
  EXPECT_FALSE(owner->isScheduled("blink"));
  EXPECT_TRUE(owner->isScheduled("hop"));
  EXPECT_TRUE(other.isScheduled("blink"));
  steps(5);
  EXPECT_EQ(marks, (Marks{"f2 hop", "f2 other blink"}));
}

TEST_F(DelayedCallTest, ACallCanScheduleAnother) {
  owner->schedule("first", 0.2f, [this] {
    marks.push_back(atFrame("first"));
    owner->schedule("second", 0.2f, mark("second"));
  });
  steps(5);
  EXPECT_EQ(marks, (Marks{"f2 first", "f4 second"}));
}

TEST_F(DelayedCallTest, ACallThatSchedulesItselfWithoutDelayRunsOncePerFrame) {
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    // The bound of 50 keeps a failure finite: if a call without delay ran again within the same
    // frame, the test would end with a wrong count instead of looping for ever.
    if (runs < 50) owner->schedule("again", 0, again);
  };
  owner->schedule("again", 0, again);
  steps(3);
  EXPECT_EQ(runs, 3);
}

TEST_F(DelayedCallTest, EndsSilentlyWhenItsObjectIsDestroyed) {
  owner->schedule("gone", 0.3f, mark("gone"));
  step();
  owner->object().destroy();
  steps(5);
  EXPECT_TRUE(marks.empty());
}

// The object goes in its update in frame 3, the frame in which the call is due. This holds because
// updates run before the delayed calls of a frame, and a call whose object has just been destroyed
// is dropped.
TEST_F(DelayedCallTest, EndsSilentlyWhenItsObjectIsDestroyedEarlierInTheFrameItIsDue) {
  auto& self = ScreenObject::create("SelfDestroying").addComponent<HookedComponent>(onUpdate([](Component& c) {
    if (Time::frameCount() == 3) c.object().destroy();
  }));
  self.schedule("due", 0.3f, mark("due"));
  steps(5);
  EXPECT_TRUE(marks.empty());
}

TEST_F(DelayedCallTest, EndsSilentlyWithItsScreenWhileCallsOfKeptObjectsGoOn) {
  // The functions given to Screens::add capture nothing, so they reach the fixture's list through
  // this static pointer, set anew on each run.
  static Marks* screenMarks = nullptr;
  screenMarks = &marks;
  Screens::add({"DelayedCallTest.Board", 9101, [] {
                  ScreenObject::create("Board").addComponent<HookedComponent>(onCreated([](Component& c) {
                    c.schedule("reveal", 0.3f, [] { screenMarks->push_back(testing::atFrame("reveal")); });
                  }));
                }});
  Screens::add({"DelayedCallTest.Menu", 9102, [] {}});
  // Must come before the first load, or the owner would end with the screen it was made in.
  owner->object().keepAcrossScreens();
  Screens::load("DelayedCallTest.Board");
  step();
  owner->schedule("kept", 0.3f, mark("kept"));
  step();
  // The board's reveal is still waiting after two frames and ends with its screen. The kept call,
  // scheduled after frame 1, outlives the change and fires in frame 4.
  Screens::load("DelayedCallTest.Menu");
  step();
  steps(5);
  EXPECT_EQ(marks, Marks{"f4 kept"});
}

}  // namespace
}  // namespace rps
