// The app leaving the screen and coming back, and the screen changing size, as the runtime
// carries them out: the game clock held, the sounds held, the components told.
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "engine/core/Devices.h"
#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/Time.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::LogCatcher;
using testing::Owner;

// Records what the runtime told it.
class Listener : public Component {
 public:
  // The record is borrowed, not owned: it is the fixture's heard, which lives until after TearDown
  // has reset the runtime.
  explicit Listener(std::vector<std::string>* heard) : heard_(heard) {}
  // The width is read at the moment of the call, so the record shows whether Display already held
  // the new size when the component was told.
  void screenResized() override { heard_->push_back("resized " + std::to_string(Display::pixelWidth())); }
  void appBackground() override { heard_->push_back("background"); }
  void appForeground() override { heard_->push_back("foreground"); }

 private:
  std::vector<std::string>* heard_;
};

class AppLifecycleTest : public CoreTest {
 protected:
  void TearDown() override {
    Runtime::get().devices().setRender(nullptr);
    Runtime::get().devices().setAudio(nullptr);
    CoreTest::TearDown();
  }
  Listener& listener() { return ScreenObject::create("Listener").addComponent<Listener>(&heard); }
  std::vector<std::string> heard;
};

// At rate 0.5 the first step of 0.2 s moves the game clock by 0.1 s. The 300 steps away add 30 s
// to the unscaled clock alone, giving 30.2. Back again, the game clock goes to 0.2 and then, over
// four steps, to 0.6, which passes the 0.5 s delay; a call counted in unscaled time would have
// fired while away.
TEST_F(AppLifecycleTest, AwayTheGameClockStandsStillAndKeepsItsRate) {
  auto& owner = ScreenObject::create("Owner").addComponent<Owner>();
  bool called = false;
  owner.schedule("choice", 0.5f, [&] { called = true; });
  Time::setRate(0.5f);
  step(0.2f);
  const double before = Time::time();

  Runtime::get().enterBackground();
  steps(300, 0.1f);
  EXPECT_EQ(Time::deltaTime(), 0);
  EXPECT_EQ(Time::time(), before);
  EXPECT_NEAR(Time::unscaledTime(), 30.2, 1e-3);
  EXPECT_EQ(Time::rate(), 0.5f);
  EXPECT_FALSE(called);

  Runtime::get().enterForeground();
  step(0.2f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  EXPECT_FALSE(called);
  steps(4, 0.2f);
  EXPECT_TRUE(called);
}

TEST_F(AppLifecycleTest, EveryComponentHearsEachChangeOnceAndARepeatIsIgnored) {
  listener();
  step();
  listener();                        // made since the last frame: created, not started
  Runtime::get().enterForeground();  // already in the foreground
  Runtime::get().enterBackground();
  Runtime::get().enterBackground();
  EXPECT_TRUE(Runtime::get().clock().frozen());
  Runtime::get().enterForeground();
  Runtime::get().enterForeground();
  EXPECT_FALSE(Runtime::get().clock().frozen());
  EXPECT_EQ(heard, (std::vector<std::string>{"background", "background", "foreground", "foreground"}));
}

// The callback and the listener write to the same list, so one comparison proves the order as well
// as the calls: component first, then the flush, and no flush on the way back.
TEST_F(AppLifecycleTest, GoingAwayRunsTheFlushAfterTheComponentsAndTracesBothWays) {
  listener();
  step();
  Runtime::get().onBackground = [&] { heard.push_back("flush"); };
  log::setTracing(true);
  LogCatcher log;
  Runtime::get().enterBackground();
  Runtime::get().enterForeground();
  log::setTracing(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"background", "flush", "foreground"}));
  EXPECT_TRUE(log.has(log::Level::Trace, "app background"));
  EXPECT_TRUE(log.has(log::Level::Trace, "app foreground"));
}

TEST_F(AppLifecycleTest, OnlyTheSoundsThatWerePlayingArePausedAndResumed) {
  RecordingAudioDevice device;
  Runtime::get().devices().setAudio(&device);
  auto music = audio::createChannel({"music", nullptr, 1, 1, true});
  auto pausedByGame = audio::createChannel({"paused", nullptr, 1, 1, false});
  auto stopped = audio::createChannel({"stopped", nullptr, 1, 1, false});
  auto endsAway = audio::createChannel({"endsAway", nullptr, 1, 1, false});
  music->play();
  pausedByGame->play();
  pausedByGame->pause();
  endsAway->play();
  device.events.clear();

  Runtime::get().enterBackground();
  EXPECT_TRUE(music->paused());
  EXPECT_TRUE(pausedByGame->paused());
  EXPECT_FALSE(stopped->playing());
  endsAway.reset();  // a channel may go while the app is away
  Runtime::get().enterForeground();

  EXPECT_TRUE(music->playing());
  EXPECT_TRUE(pausedByGame->paused());
  std::vector<std::string> actions;
  for (const auto& e : device.events) actions.push_back(e.action + " " + e.name);
  EXPECT_EQ(actions, (std::vector<std::string>{"pause music", "pause endsAway", "unpause music"}));
}

TEST_F(AppLifecycleTest, ASoundPlayedAgainWhileAwayIsNotResumedTwice) {
  RecordingAudioDevice device;
  Runtime::get().devices().setAudio(&device);
  auto click = audio::createChannel({"click", nullptr, 1, 1, false});
  click->play();
  Runtime::get().enterBackground();
  click->stop();
  device.events.clear();
  Runtime::get().enterForeground();
  EXPECT_TRUE(device.events.empty());
}

// The aspect is the expected width over height, as in 720 / 1600 = 0.45.
struct ResizeCase {
  int width, height;
  float aspect;
};

TEST_F(AppLifecycleTest, AResizeSetsTheCameraAspectAndTellsStartedComponentsTheNewSize) {
  listener();
  step();
  const ResizeCase cases[] = {{1080, 1920, 0.5625f}, {1080, 2340, 1080.0f / 2340.0f}, {720, 1600, 0.45f}};
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    heard.clear();
    NullRenderDevice screen(c.width, c.height);
    Runtime::get().devices().setRender(&screen);
    Runtime::get().screenResized();
    EXPECT_FLOAT_EQ(Display::cameraAspect(), c.aspect);
    EXPECT_EQ(heard, std::vector<std::string>{"resized " + std::to_string(c.width)});
    // The pointer maps through the new size: the screen's centre is the view's centre, its
    // top edge the view's top.
    Vec2 centre = Runtime::get().pixelToWorld({c.width / 2.0f, c.height / 2.0f});
    EXPECT_NEAR(centre.x, 0, 1e-5f);
    EXPECT_NEAR(Runtime::get().pixelToWorld({0, 0}).y, Display::orthographicSize(), 1e-5f);
    EXPECT_NEAR(Runtime::get().pixelToWorld({0, 0}).x, -Display::orthographicSize() * c.aspect, 1e-4f);
    Runtime::get().devices().setRender(nullptr);
  }
}

}  // namespace
}  // namespace rps
