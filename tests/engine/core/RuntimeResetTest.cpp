// A reset runtime is a new one: nothing of the run before it (screens, devices, clocks, input,
// randomness) reaches the next, and what the run changed outside the runtime is put back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/core/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screens.h"

namespace rps {
namespace {

class RuntimeReset : public ::testing::Test {
 protected:
  void SetUp() override { Runtime::reset(); }
  void TearDown() override { Runtime::reset(); }
};

// Says which runtime it sees when it ends.
class EndWatcher : public Component {
 public:
  EndWatcher(const Runtime* before, std::vector<std::string>* heard) : before_(before), heard_(heard) {}
  ~EndWatcher() override { heard_->push_back(&Runtime::get() == before_ ? "old runtime" : "new runtime"); }

 private:
  const Runtime* before_;
  std::vector<std::string>* heard_;
};

TEST_F(RuntimeReset, LeavesNoScreenOfTheRunBefore) {
  Screens::add({"RuntimeReset.Board", 9501, [] {}});
  Screens::load(9501);
  Runtime::get().step(0.1f);
  Runtime::reset();
  EXPECT_FALSE(Screens::exists("RuntimeReset.Board"));
  EXPECT_FALSE(Screens::exists(9501));
  EXPECT_EQ(Screens::current(), "");
}

TEST_F(RuntimeReset, LeavesNoDeviceClockInputOrDrawOfTheRunBefore) {
  NullRenderDevice screen(1080, 2340);
  RecordingAudioDevice speakers;
  Runtime& before = Runtime::get();
  before.devices().setRender(&screen);
  before.devices().setAudio(&speakers);
  before.clock().setRate(0.5f);
  before.step(0.1f);
  before.input().queueKey(Key::Back, true);
  const auto firstDraw = before.random()();
  Runtime::reset();

  Runtime& after = Runtime::get();
  EXPECT_NE(&after.devices().render(), &screen);
  EXPECT_NE(&after.devices().audio(), &speakers);
  EXPECT_EQ(after.clock().frameCount(), 0);
  EXPECT_EQ(after.clock().rate(), 1.0f);
  after.step(0.1f);
  EXPECT_FALSE(after.input().keyPressed(Key::Back));
  Runtime::reset();
  EXPECT_EQ(Runtime::get().random()(), firstDraw) << "randomness starts again from its seed";
}

TEST_F(RuntimeReset, ObjectsEndWhileTheirRuntimeIsStillThere) {
  std::vector<std::string> heard;
  ScreenObject::create("watcher").addComponent<EndWatcher>(&Runtime::get(), &heard);
  Runtime::reset();
  EXPECT_EQ(heard, std::vector<std::string>{"old runtime"});
}

TEST_F(RuntimeReset, UndoesWhatTheRunChangedOutsideItNewestFirstAndOnce) {
  std::vector<std::string> undone;
  Runtime::get().undoOnReset([&undone] { undone.push_back("first"); });
  Runtime::get().undoOnReset([&undone] { undone.push_back("second"); });
  Runtime::reset();
  EXPECT_EQ(undone, (std::vector<std::string>{"second", "first"}));
  Runtime::reset();
  EXPECT_EQ(undone.size(), 2u) << "the new runtime has nothing to undo";
}

}  // namespace
}  // namespace rps
