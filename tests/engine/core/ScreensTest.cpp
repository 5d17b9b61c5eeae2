/*
 * Loads small screens through the runtime's frame loop and reads off a shared list which component
 * calls came in which frame. Listener components write to that list with the frame's number in
 * front, so one comparison covers both order and timing. Screens::load only asks for a screen; the
 * change takes place at the end of the next step. The policy tests use components that keep a
 * static reference to one instance, and check after loads and a reset which object, if any, each
 * reference leads to.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "platform/Screens.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::LogCatcher;
using Marks = std::vector<std::string>;

// Every screen of this file writes what its components hear here.
Marks& heard() {
  // A static local lives as long as the test program, so marks would pass from one test to the
  // next if ScreensTest::SetUp did not clear them.
  static Marks marks;
  return marks;
}

// Tells each of its calls, with the frame; in `created` it also tells whether the other
// object of its screen exists already.
class Listener : public Component {
 public:
  Listener(std::string name, std::string other) : name_(std::move(name)), other_(std::move(other)) {}
  void created() override {
    // With no other name the text ends after "created"; otherwise it goes on with, say, " sees
    // Right" or " misses Right".
    std::string sees = other_.empty() ? "" : scene::find(other_) ? " sees " + other_ : " misses " + other_;
    heard().push_back(testing::atFrame(name_ + " created" + sees));
  }
  void start() override { heard().push_back(testing::atFrame(name_ + " start")); }
  void update() override { heard().push_back(testing::atFrame(name_ + " update")); }

 private:
  std::string name_, other_;
};

// The order is deliberate. Left looks for Right, which is made after it, and RightChild gets its
// component before its parent does, so the expected order of Left, Right, RightChild is that of
// the tree and not that of adding.
void assembleTwoObjects() {
  ScreenObject::create("Left").addComponent<Listener>("Left", "Right");
  auto& right = ScreenObject::create("Right");
  ScreenObject::create("RightChild", &right).addComponent<Listener>("RightChild", "Left");
  right.addComponent<Listener>("Right", "RightChild");
}

class ScreensTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    heard().clear();
    Screens::add({"ScreensTest.Pair", 9301, assembleTwoObjects});
    // The marker carries no Listener, so this screen adds nothing to the list; finding the object
    // is the proof that the load took place.
    Screens::add({"ScreensTest.Empty", 9302, [] { ScreenObject::create("EmptyMarker"); }});
  }
};

TEST_F(ScreensTest, AllObjectsOfAScreenExistBeforeAnyCreatedCall) {
  Screens::load("ScreensTest.Pair");
  step();
  // The single step runs frame 1 and loads the screen at its end, hence f1 on each created call.
  EXPECT_EQ(heard(), (Marks{"f1 Left created sees Right", "f1 Right created sees RightChild",
                            "f1 RightChild created sees Left"}));
}

TEST_F(ScreensTest, StartComesBeforeTheFirstUpdateInTheFrameAfterTheLoad) {
  Screens::load("ScreensTest.Pair");
  step();
  heard().clear();
  step();
  // All starts come before the first update, rather than each component starting and updating in
  // turn.
  EXPECT_EQ(heard(), (Marks{"f2 Left start", "f2 Right start", "f2 RightChild start", "f2 Left update",
                            "f2 Right update", "f2 RightChild update"}));
}

TEST_F(ScreensTest, ALoadHappensAtTheEndOfTheFrameItWasAskedIn) {
  Screens::load("ScreensTest.Pair");
  step();
  step();
  heard().clear();
  // This reference does not keep the object alive. Holding on to a locked pointer would, and
  // expired() could then not turn true after the load.
  auto left = scene::find("Left")->ref();
  // With no delay the call is due in this same frame, yet it comes after all the updates.
  left.lock()->getComponent<Listener>()->schedule("late", 0, [] { heard().push_back(testing::atFrame("late call")); });
  Screens::load("ScreensTest.Empty");
  // Asking does not change the current screen; only the step below does.
  EXPECT_EQ(Screens::current(), "ScreensTest.Pair");
  step();
  // The old screen still had its whole frame.
  EXPECT_EQ(heard(), (Marks{"f3 Left update", "f3 Right update", "f3 RightChild update", "f3 late call"}));
  EXPECT_EQ(Screens::current(), "ScreensTest.Empty");
  EXPECT_TRUE(left.expired());
  EXPECT_NE(scene::find("EmptyMarker"), nullptr);
}

TEST_F(ScreensTest, LoadsByBuildIndex) {
  Screens::load(9301);
  step();
  EXPECT_EQ(Screens::current(), "ScreensTest.Pair");
  EXPECT_NE(scene::find("Right"), nullptr);
  Screens::load(9302);
  step();
  EXPECT_EQ(Screens::current(), "ScreensTest.Empty");
  EXPECT_EQ(scene::find("Right"), nullptr);
}

TEST_F(ScreensTest, AnUnknownScreenIsLoggedAndNothingChanges) {
  Screens::load("ScreensTest.Pair");
  step();
  LogCatcher log;
  Screens::load("ScreensTest.Nowhere");
  Screens::load(9399);
  step();
  EXPECT_TRUE(log.has(log::Level::Error, "ScreensTest.Nowhere"));
  EXPECT_TRUE(log.has(log::Level::Error, "9399"));
  EXPECT_EQ(Screens::current(), "ScreensTest.Pair");
  EXPECT_NE(scene::find("Left"), nullptr);
  EXPECT_TRUE(Screens::exists("ScreensTest.Pair"));
  EXPECT_FALSE(Screens::exists("ScreensTest.Nowhere"));
}

TEST_F(ScreensTest, KeptObjectsSurviveAndTheOthersGo) {
  auto& keeper = ScreenObject::create("Keeper");
  keeper.keepAcrossScreens();
  // The child is not marked itself; it stays because its root is kept. Loose is a root without the
  // mark and goes with the first load.
  auto& keeperChild = ScreenObject::create("KeeperChild", &keeper);
  keeperChild.addComponent<Listener>("KeeperChild", "");
  ObjectRef loose = ScreenObject::create("Loose").ref();
  Screens::load("ScreensTest.Pair");
  step();
  ObjectRef left = scene::find("Left")->ref();
  Screens::load("ScreensTest.Empty");
  step();
  EXPECT_TRUE(loose.expired());
  EXPECT_TRUE(left.expired());
  // Compared by address, so it has to be the very same object and not another one of that name.
  EXPECT_EQ(scene::find("Keeper"), &keeper);
  EXPECT_EQ(keeper.findChild("KeeperChild"), &keeperChild);
  heard().clear();
  step();
  // Only an update is heard: surviving a load does not make a component go through created or
  // start again.
  EXPECT_EQ(heard(), Marks{"f3 KeeperChild update"});
}

TEST_F(ScreensTest, OnlyARootCanBeKept) {
  auto& root = ScreenObject::create("Root");
  auto& child = ScreenObject::create("Child", &root);
  LogCatcher log;
  // Refused with a warning that names the child. The root was not kept either, so both go with the
  // load.
  child.keepAcrossScreens();
  EXPECT_FALSE(child.keptAcrossScreens());
  EXPECT_TRUE(log.has(log::Level::Warning, "Child"));
  Screens::load("ScreensTest.Empty");
  step();
  EXPECT_EQ(scene::find("Child"), nullptr);
}

// Keeper was not made by the screen being assembled, so its new component would be missed if only
// the screen's own new objects were gone through. The assembly function uses what find returns
// unchecked and therefore needs a Keeper to exist.
TEST_F(ScreensTest, AComponentAddedToAKeptObjectDuringAssemblyIsCreatedAndStarted) {
  auto& keeper = ScreenObject::create("Keeper");
  keeper.keepAcrossScreens();
  Screens::add(
      {"ScreensTest.Decorates", 9303, [] { scene::find("Keeper")->addComponent<Listener>("Decoration", ""); }});
  Screens::load("ScreensTest.Decorates");
  step();
  step();
  EXPECT_EQ(heard(), (Marks{"f1 Decoration created", "f2 Decoration start", "f2 Decoration update"}));
}

// Three ways a component keeps a static reference to "the" instance of its kind. Each must
// read empty or point at a live component, whatever the screens do.
class FirstOneWins : public Component {
 public:
  // Static, so it outlives every screen, but it does not keep its component alive: once that has
  // gone, lock() gives nothing.
  static inline ComponentRef<FirstOneWins> instance;
  void created() override {
    // A newcomer that finds another live holder destroys its whole object, not just itself, and
    // returns before it can overwrite the reference.
    if (auto live = instance.lock(); live && live.get() != this) {
      object().destroy();
      return;
    }
    instance = ref<FirstOneWins>();
  }
};

// Takes the reference without asking, so an earlier holder that is still alive lives on but is no
// longer the instance.
class NewestWins : public Component {
 public:
  static inline ComponentRef<NewestWins> instance;
  void created() override { instance = ref<NewestWins>(); }
};

class RegistersWhenNoneIsLive : public Component {
 public:
  static inline ComponentRef<RegistersWhenNoneIsLive> instance;
  // Decides in start, not in created. Start comes a frame after the load, so the reference stays
  // empty until the next step.
  void start() override {
    if (instance.expired()) instance = ref<RegistersWhenNoneIsLive>();
  }
};

void assemblePolicies(const std::string& screen) {
  // The screen's name leads each object's name, so holderOf tells which load an instance came
  // from, as in "Two.first".
  ScreenObject::create(screen + ".first").addComponent<FirstOneWins>();
  ScreenObject::create(screen + ".newest").addComponent<NewestWins>();
  ScreenObject::create(screen + ".whenNone").addComponent<RegistersWhenNoneIsLive>();
}

// The name of the object the instance lives on, or "none"; reading it goes through the
// reference, so a dangling one would show up under the address sanitizer.
template <class T>
std::string holderOf() {
  // The locked pointer is held to the end, so the component cannot go while its object is being
  // read.
  auto live = T::instance.lock();
  if (!live) return "none";
  // Being in memory is not enough: the object must not be marked as destroyed and must still be
  // found in the tree under its name.
  EXPECT_FALSE(live->object().destroyed());
  EXPECT_EQ(scene::find(live->object().name()), &live->object());
  return live->object().name();
}

class InstancePolicyTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Screens::add({"PolicyTest.One", 9311, [] { assemblePolicies("One"); }});
    Screens::add({"PolicyTest.Two", 9312, [] { assemblePolicies("Two"); }});
  }
};

TEST_F(InstancePolicyTest, InstancesNeverDangleAcrossTwoScreenLoads) {
  Screens::load("PolicyTest.One");
  step();
  EXPECT_EQ(holderOf<FirstOneWins>(), "One.first");
  EXPECT_EQ(holderOf<NewestWins>(), "One.newest");
  EXPECT_EQ(holderOf<RegistersWhenNoneIsLive>(), "none");
  step();
  EXPECT_EQ(holderOf<RegistersWhenNoneIsLive>(), "One.whenNone");

  Screens::load("PolicyTest.Two");
  step();
  // Screen One has gone: its instances read empty, so screen Two's took over or will at start.
  EXPECT_EQ(holderOf<FirstOneWins>(), "Two.first");
  EXPECT_EQ(holderOf<NewestWins>(), "Two.newest");
  EXPECT_EQ(holderOf<RegistersWhenNoneIsLive>(), "none");
  step();
  EXPECT_EQ(holderOf<RegistersWhenNoneIsLive>(), "Two.whenNone");

  Screens::load("PolicyTest.One");
  step();
  step();
  EXPECT_EQ(holderOf<FirstOneWins>(), "One.first");
  EXPECT_EQ(holderOf<NewestWins>(), "One.newest");
  EXPECT_EQ(holderOf<RegistersWhenNoneIsLive>(), "One.whenNone");
}

TEST_F(InstancePolicyTest, AKeptFirstInstanceWinsOverEveryScreensOwn) {
  auto& kept = ScreenObject::create("Kept.first");
  kept.keepAcrossScreens();
  kept.addComponent<FirstOneWins>();
  Screens::load("PolicyTest.One");
  step();
  Screens::load("PolicyTest.Two");
  step();
  // A further step gives the runtime time to remove the newcomers that destroyed themselves,
  // before the holders are counted.
  step();
  EXPECT_EQ(holderOf<FirstOneWins>(), "Kept.first");
  int holders = 0;
  // Looking at roots is enough, since the kept object and those of assemblePolicies all have no
  // parent.
  for (ScreenObject* root : scene::roots())
    if (root->getComponent<FirstOneWins>()) ++holders;
  EXPECT_EQ(holders, 1);
}

TEST_F(InstancePolicyTest, AnInstanceReadsEmptyAfterAReset) {
  Screens::load("PolicyTest.One");
  // Two steps, because the third kind registers only in start; after one it would read "none" even
  // without the reset.
  steps(2);
  Runtime::reset();
  EXPECT_EQ(holderOf<FirstOneWins>(), "none");
  EXPECT_EQ(holderOf<NewestWins>(), "none");
  EXPECT_EQ(holderOf<RegistersWhenNoneIsLive>(), "none");
}

}  // namespace
}  // namespace rps
