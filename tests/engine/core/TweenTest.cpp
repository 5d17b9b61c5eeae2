#include <gtest/gtest.h>

#include <cmath>

#include "CoreTest.h"
#include "platform/Display.h"
#include "platform/Random.h"
#include "platform/Screens.h"
#include "platform/Tween.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::HookedComponent;
using testing::onUpdate;

// One curve with its expected values; the entries of at pair by index with the ts array in the
// test that reads the table, so the two must change together.
struct EaseRow {
  Ease ease;
  const char* name;
  float at[5];  // the value at t = 0.1, 0.25, 0.5, 0.75, 0.95
};

// Penner's formulas, worked out apart from the engine.
const EaseRow kEaseTable[] = {
    {Ease::Linear, "Linear", {0.1f, 0.25f, 0.5f, 0.75f, 0.95f}},
    {Ease::InQuad, "InQuad", {0.01f, 0.0625f, 0.25f, 0.5625f, 0.9025f}},
    {Ease::OutQuad, "OutQuad", {0.19f, 0.4375f, 0.75f, 0.9375f, 0.9975f}},
    {Ease::InOutQuad, "InOutQuad", {0.02f, 0.125f, 0.5f, 0.875f, 0.995f}},
    {Ease::OutBack, "OutBack", {0.408828f, 0.8174097f, 1.087697f, 1.064137f, 1.003916f}},
    {Ease::InExpo, "InExpo", {0.001953125f, 0.005524272f, 0.03125f, 0.1767767f, 0.7071068f}},
    {Ease::OutExpo, "OutExpo", {0.5f, 0.8232233f, 0.96875f, 0.9944757f, 0.9986189f}},
    {Ease::OutCirc, "OutCirc", {0.4358899f, 0.6614378f, 0.8660254f, 0.9682458f, 0.9987492f}},
    {Ease::OutBounce, "OutBounce", {0.075625f, 0.4726562f, 0.765625f, 0.9726562f, 0.9845312f}},
    {Ease::InOutSine, "InOutSine", {0.02447174f, 0.1464466f, 0.5f, 0.8535534f, 0.9938442f}},
};

TEST(EaseTest, FollowsPennersFormulasAndStartsAndEndsExactly) {
  const float ts[5] = {0.1f, 0.25f, 0.5f, 0.75f, 0.95f};
  for (const EaseRow& row : kEaseTable) {
    SCOPED_TRACE(row.name);
    // The ends are compared exactly, not nearly: a raw exponential such as 2^(10(t-1)) gives about
    // 0.00098 at t = 0, which this refuses.
    EXPECT_EQ(ease(row.ease, 0.0f), 0.0f);
    EXPECT_EQ(ease(row.ease, 1.0f), 1.0f);
    // Values may leave the range 0 to 1 between the ends, as OutBack does with 1.087697 at t =
    // 0.5, so no clamping is expected here.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ease(row.ease, ts[i]), row.at[i], 2e-6f) << "t = " << ts[i];
  }
}

TEST(EaseTest, OutBounceJoinsItsArcs) {
  // Each arc of the bounce ends where the next begins.
  for (float edge : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
    SCOPED_TRACE(edge);
    // The curve is steep at a join, so the two sides differ a little even when the arcs meet. At 1
    // / 2.75 the values are about 0.99945 and 0.99972, well within 2e-3, while a wrong offset in
    // one arc would show as a jump.
    EXPECT_NEAR(ease(Ease::OutBounce, edge - 1e-4f), ease(Ease::OutBounce, edge + 1e-4f), 2e-3f);
  }
}

// The target and the owner of the callbacks sit on separate objects, so that a test can destroy
// one and watch what the tween does while the other lives on.
class TweenTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    target = &ScreenObject::create("Target");
    owner = &ScreenObject::create("Maker").addComponent<testing::Owner>();
  }
  ScreenObject* target = nullptr;
  testing::Owner* owner = nullptr;  // gives the callbacks
  float x() const { return target->position().x; }
};

// A tween made during the update of frame 2 must leave its target alone in that frame and take its
// first 0.1 s in frame 3, reaching 10 * 0.1 = 1.
TEST_F(TweenTest, StartsMovingInTheFrameAfterItWasMade) {
  ScreenObject::create("Starter").addComponent<HookedComponent>(onUpdate([this](Component&) {
    if (Time::frameCount() == 2) tween::moveX(*target, 10, 1).setEase(Ease::Linear);
  }));
  steps(2);
  EXPECT_EQ(x(), 0);
  step();
  EXPECT_NEAR(x(), 1, 1e-5f);
}

// The start value is read when the delay is over, not when the tween is made. The target is moved
// to 4 during the delay, so the first moving frame gives 4 + (10 - 4) * 0.1 = 4.6; a start value
// taken at creation would give 1.
TEST_F(TweenTest, WaitsForItsDelayThenTakesItsStartValue) {
  tween::moveX(*target, 10, 1).setEase(Ease::Linear).delay(0.3f);
  step();
  target->setPosition({4, 0, 0});
  step();
  EXPECT_EQ(x(), 4);
  step();  // the delay ends exactly here
  EXPECT_EQ(x(), 4);
  step();
  EXPECT_NEAR(x(), 4.6f, 1e-5f);
}

// Frames are counted from 1 after a reset. With a delay of 0.2, a duration of 0.3 and frames of
// 0.1 s, the delay ends in frame 2, the first movement shows in frame 3 and the end is reached in
// frame 5.
struct TimingCase {
  float delay;
  float duration;
  float frameSeconds;
  int64_t firstMovingFrame;
  int64_t completeFrame;
};

// A tween completes in the first frame whose time reaches its duration: 0.29 s and 0.3 s both end
// in frame 3, but 0.31 s needs frame 4. Frames of 1/60 s cannot be held exactly in a float, and
// their sum must still end 1 s in frame 60, not 61.
TEST_F(TweenTest, LeavesItsDelayAndCompletesInTheFramesTheirTimesAreReached) {
  const TimingCase cases[] = {
      {0.0f, 0.3f, 0.1f, 1, 3},        {0.0f, 0.29f, 0.1f, 1, 3},       {0.0f, 0.31f, 0.1f, 1, 4},
      {0.2f, 0.3f, 0.1f, 3, 5},        {0.5f, 0.5f, 1 / 60.0f, 31, 60}, {0.0f, 1.0f, 1 / 60.0f, 1, 60},
      {0.0f, 2.0f, 1 / 60.0f, 1, 120}, {1.0f, 1.0f, 1 / 30.0f, 31, 60}, {0.0f, 0.0f, 0.1f, 1, 1},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " duration " << c.duration << " in frames of "
                                      << c.frameSeconds);
    // The expected frame numbers depend on the frame count starting again for each case.
    Runtime::reset();
    auto& o = ScreenObject::create("Target");
    auto& maker = o.addComponent<testing::Owner>();
    int64_t completedAt = -1, firstMovedAt = -1;
    tween::moveX(o, 10, c.duration).setEase(Ease::Linear).delay(c.delay).onComplete(maker, [&] {
      completedAt = Time::frameCount();
    });
    // The bound of 400 frames only ends the loop when a tween fails to complete; the longest case
    // needs 120.
    for (int i = 0; i < 400 && completedAt < 0; ++i) {
      step(c.frameSeconds);
      // The smallest real first movement in the table is 10 * (1/60) / 2, about 0.083, so the
      // threshold hides rounding but no movement.
      if (firstMovedAt < 0 && o.position().x > 1e-3f) firstMovedAt = Time::frameCount();
    }
    EXPECT_EQ(firstMovedAt, c.firstMovingFrame);
    EXPECT_EQ(completedAt, c.completeFrame);
    EXPECT_EQ(o.position().x, 10);
  }
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  // Both lists hold one entry per frame and must have the same length; the loop below takes its
  // frame count from xs and indexes stepCounts with it.
  std::vector<float> xs;        // after each frame of 0.25 s
  std::vector<int> stepCounts;  // onStepComplete calls so far, after each frame
};

// Each loop lasts 0.5 s, two frames. In a yoyo the turning frame shows the end value, 10, while a
// restart already shows 0 in the frame where its first loop ends; only the last loop of a restart
// stays at 10. An even number of yoyo loops therefore finishes at the start value and an odd
// number at the end value.
TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  const LoopCase cases[] = {
      {"one yoyo", LoopType::Yoyo, 1, {5, 10, 10}, {0, 1, 1}},
      {"two yoyo", LoopType::Yoyo, 2, {5, 10, 5, 0, 0}, {0, 1, 1, 2, 2}},
      {"three yoyo", LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}, {0, 1, 1, 2, 2, 3, 3}},
      {"two restart", LoopType::Restart, 2, {5, 0, 5, 10, 10}, {0, 1, 1, 2, 2}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::reset();
    auto& o = ScreenObject::create("Target");
    auto& maker = o.addComponent<testing::Owner>();
    int stepsDone = 0, completions = 0;
    Tween t = tween::moveX(o, 10, 0.5f)
                  .setEase(Ease::Linear)
                  .loops(c.loops, c.type)
                  .onStepComplete(maker, [&] { ++stepsDone; })
                  .onComplete(maker, [&] { ++completions; });
    for (std::size_t frame = 0; frame < c.xs.size(); ++frame) {
      step(0.25f);
      EXPECT_EQ(o.position().x, c.xs[frame]) << "frame " << frame + 1;
      EXPECT_EQ(stepsDone, c.stepCounts[frame]) << "frame " << frame + 1;
      // Each list ends with one frame after completion, so the last two entries expect a count of
      // 1: the first of them sees the completion and the second that it isn't repeated.
      bool last = frame + 2 >= c.xs.size();
      EXPECT_EQ(completions, last ? 1 : 0) << "frame " << frame + 1;
    }
    EXPECT_FALSE(t.active());
  }
}

// A loop count of -1 never completes. 21 frames of 0.25 s make 5.25 s, or ten and a half loops of
// 0.5 s: ten step callbacks, with the eleventh loop halfway at 5.
TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  int stepsDone = 0, completions = 0;
  Tween t = tween::moveX(*target, 10, 0.5f)
                .setEase(Ease::Linear)
                .loops(-1, LoopType::Yoyo)
                .onStepComplete(*owner, [&] { ++stepsDone; })
                .onComplete(*owner, [&] { ++completions; });
  steps(21, 0.25f);
  EXPECT_EQ(stepsDone, 10);
  EXPECT_EQ(x(), 5);
  EXPECT_TRUE(t.active());
  t.kill();
  steps(4, 0.25f);
  EXPECT_EQ(x(), 5);
  EXPECT_EQ(stepsDone, 10);
  EXPECT_EQ(completions, 0);
}

// from() swaps the roles: the given 10 is set at once, even though a delay is still to come, and
// the value held before, 3, becomes the end. After the delay the first frame gives 10 - 7 * 0.1 =
// 9.3. Only x may be written, so y keeps its 1.
TEST_F(TweenTest, FromModeSetsTheGivenValueAtOnceAndAnimatesBack) {
  target->setPosition({3, 1, 0});
  tween::moveX(*target, 10, 1).setEase(Ease::Linear).delay(0.2f).from();
  EXPECT_EQ(x(), 10);
  EXPECT_EQ(target->position().y, 1);
  step();
  EXPECT_EQ(x(), 10);
  step();  // the delay ends exactly here
  EXPECT_EQ(x(), 10);
  step();
  EXPECT_NEAR(x(), 9.3f, 1e-5f);
  steps(9);
  EXPECT_EQ(x(), 3);
  EXPECT_EQ(target->position().y, 1);
}

// Killing leaves the value where three frames brought it, neither returning to the start nor
// jumping to the end, and counts as neither a finished loop nor a completion.
TEST_F(TweenTest, KillStopsWhereItStandsWithoutCallbacks) {
  int calls = 0;
  Tween t = tween::moveX(*target, 10, 1)
                .setEase(Ease::Linear)
                .onStepComplete(*owner, [&] { ++calls; })
                .onComplete(*owner, [&] { ++calls; });
  steps(3);
  t.kill();
  float stoppedAt = x();
  EXPECT_NEAR(stoppedAt, 3, 1e-5f);
  EXPECT_FALSE(t.active());
  steps(10);
  EXPECT_EQ(x(), stoppedAt);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tween::activeCount(*target), 0);
}

// The tweens of one object are dropped whatever property they drive, while the other object's
// tween goes on through all 2 + 3 frames to y = 5.
TEST_F(TweenTest, KillAllStopsEveryTweenOfOneObjectOnly) {
  auto& other = ScreenObject::create("Other");
  tween::moveX(*target, 10, 1).setEase(Ease::Linear);
  tween::scale(*target, 3, 1).setEase(Ease::Linear);
  tween::moveY(other, 10, 1).setEase(Ease::Linear);
  steps(2);
  EXPECT_EQ(tween::activeCount(*target), 2);
  tween::killAll(*target);
  EXPECT_EQ(tween::activeCount(*target), 0);
  EXPECT_EQ(tween::activeCount(other), 1);
  Vec3 scaleAtKill = target->localScale();
  float xAtKill = x();
  steps(3);
  EXPECT_EQ(x(), xAtKill);
  EXPECT_EQ(target->localScale(), scaleAtKill);
  EXPECT_NEAR(other.position().y, 5, 1e-5f);
}

// The object goes after one frame of a 0.5 s tween. The ten frames that follow would have reached
// its end, so a count of 0 shows that losing the target isn't taken for completion.
TEST_F(TweenTest, ATweenOfADestroyedObjectEndsSilently) {
  int calls = 0;
  Tween t =
      tween::moveX(*target, 10, 0.5f).onStepComplete(*owner, [&] { ++calls; }).onComplete(*owner, [&] { ++calls; });
  step();
  target->destroy();
  steps(10);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t.active());
}

// A component that counts its tween's callbacks in itself: a call after it went would touch
// freed memory.
class CountsCallbacks : public Component {
 public:
  // Passing *this as the maker ties the callbacks, which capture this, to the component's
  // lifetime.
  void animate(ScreenObject& target) {
    tween::moveX(target, 10, 0.5f).onStepComplete(*this, [this] { ++calls; }).onComplete(*this, [this] { ++calls; });
  }
  int calls = 0;
};

TEST_F(TweenTest, ATweensCallbacksGoWithTheComponentThatMadeThem) {
  // The target outlives the screen change and the maker does not, so the tween loses only the
  // owner of its callbacks.
  target->keepAcrossScreens();
  Screens::add({"TweenTest.Maker", 9301, [] {}});
  Screens::add({"TweenTest.Next", 9302, [] {}});
  Screens::load("TweenTest.Maker");
  step();
  auto& maker = ScreenObject::create("Maker").addComponent<CountsCallbacks>();
  maker.animate(*target);
  step();
  Screens::load("TweenTest.Next");
  // Ten frames are 1 s, twice the tween's duration, so a tween still running would have brought x
  // to 10.
  steps(10);
  EXPECT_LT(x(), 10) << "the tween was killed with its maker, where it stood";
}

// Unlike a screen change, only the maker's object is destroyed here. The tween had one frame left
// of its 0.3 s, so even one more update would move x and call the callback.
TEST_F(TweenTest, ATweenWhoseMakerIsRemovedStopsInThatFrameWithoutItsCallbacks) {
  int calls = 0;
  Tween t = tween::moveX(*target, 10, 0.3f).setEase(Ease::Linear).onComplete(*owner, [&] { ++calls; });
  steps(2);
  const float stoppedAt = x();
  owner->object().destroy();
  steps(5);
  EXPECT_EQ(x(), stoppedAt);
  EXPECT_FALSE(t.active());
  EXPECT_EQ(calls, 0);
}

// The end comes in frame 3 of 10; the other seven frames would show a repeated callback.
TEST_F(TweenTest, CompletesOnce) {
  int completions = 0;
  tween::scale(*target, 2, 0.3f).onComplete(*owner, [&] { ++completions; });
  steps(10);
  EXPECT_EQ(completions, 1);
}

// make starts a tween on a prepared object, and read gives back the values that are compared with
// end, in the same order and number.
struct EndCase {
  const char* name;
  std::function<Tween(ScreenObject&)> make;
  std::function<std::vector<float>(ScreenObject&)> read;
  std::vector<float> end;
};

std::vector<float> position(ScreenObject& o) { return {o.position().x, o.position().y, o.position().z}; }
std::vector<float> local(ScreenObject& o) { return {o.localPosition().x, o.localPosition().y}; }

// The results are compared with == on floats, so a tween has to write its end value itself in the
// last frame; start + (end - start) * 1 may round to a neighbouring number. The moves of a single
// axis also check that the other coordinates keep their starting values.
TEST_F(TweenTest, AFinishedTweenLandsExactlyOnItsEndValue) {
  const EndCase cases[] = {
      {"moveX", [](ScreenObject& o) { return tween::moveX(o, 0.7f, 0.4f); }, position, {0.7f, -0.3f, 0}},
      {"moveY",
       [](ScreenObject& o) { return tween::moveY(o, -4.45f, 0.4f).setEase(Ease::OutBounce); },
       position,
       {0.1f, -4.45f, 0}},
      {"move",
       [](ScreenObject& o) {
         return tween::move(o, {1.1f, -2.3f, 0.7f}, 0.4f).setEase(Ease::InOutSine);
       },
       position,
       {1.1f, -2.3f, 0.7f}},
      {"moveLocalX",
       [](ScreenObject& o) { return tween::moveLocalX(o, 3.3f, 0.4f).setEase(Ease::OutBack); },
       local,
       {3.3f, -0.3f}},
      {"moveLocalY",
       [](ScreenObject& o) { return tween::moveLocalY(o, -1.9f, 0.4f).setEase(Ease::OutCirc); },
       local,
       {0.1f, -1.9f}},
      {"rotateZ forwards",
       [](ScreenObject& o) { return tween::rotateZ(o, 77.7f, 0.4f).setEase(Ease::InExpo); },
       [](ScreenObject& o) { return std::vector<float>{o.rotation()}; },
       {77.7f}},
      {"rotateZ the short way",
       [](ScreenObject& o) { return tween::rotateZ(o, 270, 0.4f); },
       [](ScreenObject& o) { return std::vector<float>{o.rotation()}; },
       {270}},
      {"scale",
       [](ScreenObject& o) {
         return tween::scale(o, {1.3f, 0.7f, 1}, 0.4f).setEase(Ease::OutExpo);
       },
       [](ScreenObject& o) {
         return std::vector<float>{o.localScale().x, o.localScale().y, o.localScale().z};
       },
       {1.3f, 0.7f, 1}},
      {"fade",
       [](ScreenObject& o) { return tween::fade(o, 0.35f, 0.4f).setEase(Ease::InQuad); },
       [](ScreenObject& o) { return std::vector<float>{o.image()->color.a}; },
       {0.35f}},
      {"tint",
       [](ScreenObject& o) {
         return tween::tint(o, {0.3f, 0.6f, 0.9f, 0.5f}, 0.4f).setEase(Ease::InOutQuad);
       },
       [](ScreenObject& o) {
         Color c = o.image()->color;
         return std::vector<float>{c.r, c.g, c.b, c.a};
       },
       {0.3f, 0.6f, 0.9f, 0.5f}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::reset();
    auto& o = ScreenObject::create("Target");
    o.setPosition({0.1f, -0.3f, 0});
    o.setRotation(10);
    o.setLocalScale({0.2f, 0.2f, 0.2f});
    o.addImage().color = Color::rgb(0xF2C14E);
    Tween t = c.make(o);
    // 30 frames of 1/60 s make 0.5 s, enough for each tween of 0.4 s to finish.
    steps(30, 1 / 60.0f);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(c.read(o), c.end);
  }
}

// The turn goes by -100 degrees and not +260, so a tenth of it leads from 10 to 0; the long way
// would give 36.
TEST_F(TweenTest, RotatesTheShortWayRound) {
  target->setRotation(10);
  tween::rotateZ(*target, 270, 1).setEase(Ease::Linear);
  step();
  // From 10 to 270 is 100 degrees backwards.
  EXPECT_NEAR(target->rotation(), 0, 1e-4f);
}

// The object has a sprite and no image here, so fade has to find the sprite's colour. One frame of
// 0.1 s is half of the 0.2 s.
TEST_F(TweenTest, FadesTheSpriteOfAWorldObject) {
  target->addSprite(nullptr).color = {1, 1, 1, 1};
  tween::fade(*target, 0, 0.2f).setEase(Ease::Linear);
  step();
  EXPECT_NEAR(target->sprite()->color.a, 0.5f, 1e-6f);
  step();
  EXPECT_EQ(target->sprite()->color.a, 0);
}

class CameraShakeTest : public CoreTest {};

TEST_F(CameraShakeTest, MovesTheCameraAndPutsItBackExactly) {
  Random::seed(5);
  const Vec3 origin{1.25f, -0.5f, -10};
  Runtime::get().camera().position = origin;
  tween::shakeCamera(0.5f, 0.3f, 10, 90, true);
  EXPECT_EQ(Display::cameraPosition(), origin);
  int framesAway = 0;
  for (int frame = 1; frame < 10; ++frame) {
    step(0.05f);
    Vec3 cam = Display::cameraPosition();
    EXPECT_EQ(cam.z, origin.z);
    float away = std::hypot(cam.x - origin.x, cam.y - origin.y);
    EXPECT_LE(away, 0.3f + 1e-5f) << "frame " << frame;
    if (away > 1e-4f) ++framesAway;
  }
  EXPECT_GE(framesAway, 5);
  step(0.05f);
  EXPECT_EQ(Display::cameraPosition(), origin);
  steps(3, 0.05f);
  EXPECT_EQ(Display::cameraPosition(), origin);
}

// The 0.3 s shake is at 0.2 s after the frame that follows the load, so the camera must still be
// away from its place; the next frames finish the shake and put it back.
TEST_F(CameraShakeTest, SurvivesAScreenChangeAndStillPutsTheCameraBack) {
  Screens::add({"CameraShakeTest.Next", 9401, [] {}});
  tween::shakeCamera(0.3f, 0.5f, 20, 90, false);
  step();
  Screens::load("CameraShakeTest.Next");
  step();
  EXPECT_NE(Display::cameraPosition(), (Vec3{0, 0, -10}));
  steps(3);
  EXPECT_EQ(Display::cameraPosition(), (Vec3{0, 0, -10}));
}

}  // namespace
}  // namespace rps
