// The stand-ins' event queue: an event reaches the game on a later frame than the call that
// raised it, in the order raised, and one raised while the queue delivers waits a frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/standins/StandInEvents.h"

namespace rps::testing {
namespace {

// The queue counts frames, not time, in these tests; any step moves it on.
constexpr float kFrame = 1.0f / 60.0f;

class StandInEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { Runtime::reset(); }
  void TearDown() override { Runtime::reset(); }
  void nextFrame() { Runtime::get().step(kFrame); }
  // The name is copied into the returned call, because the event runs long after this helper has
  // returned.
  std::function<void()> mark(std::string name) {
    return [this, name] { delivered.push_back(name); };
  }

  StandInEvents events;
  std::vector<std::string> delivered;
};

TEST_F(StandInEventsTest, DeliversOnALaterFrameInTheOrderRaised) {
  events.post(mark("first"));
  events.post(mark("second"));
  // Asking for delivery is not enough: the frame must have changed since the post.
  events.deliverDue();
  EXPECT_TRUE(delivered.empty()) << "raised in this frame";
  nextFrame();
  events.deliverDue();
  EXPECT_EQ(delivered, (std::vector<std::string>{"first", "second"}));
  nextFrame();
  events.deliverDue();
  EXPECT_EQ(delivered.size(), 2u) << "each event is delivered once";
}

TEST_F(StandInEventsTest, AnEventRaisedWhileDeliveringWaitsForTheNextFrame) {
  events.post([this] {
    delivered.push_back("answer");
    // Without the one-frame wait, an event that posts another each time could keep a single
    // delivery running forever.
    events.post(mark("follow-up"));
  });
  nextFrame();
  events.deliverDue();
  EXPECT_EQ(delivered, (std::vector<std::string>{"answer"}));
  nextFrame();
  events.deliverDue();
  EXPECT_EQ(delivered, (std::vector<std::string>{"answer", "follow-up"}));
}

TEST_F(StandInEventsTest, ACallMayEndTheQueueThatDeliversIt) {
  auto owned = std::make_unique<StandInEvents>();
  // The first event destroys the queue in the middle of its own delivery. The due events must
  // therefore be held outside the queue's members while they run.
  owned->post([&] { owned.reset(); });
  owned->post(mark("after"));
  nextFrame();
  // A plain pointer makes the call, since the owning one becomes null during it.
  StandInEvents* queue = owned.get();
  queue->deliverDue();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(delivered, (std::vector<std::string>{"after"})) << "the events already due still run";
}

}  // namespace
}  // namespace rps::testing
