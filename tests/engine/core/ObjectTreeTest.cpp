#include <gtest/gtest.h>

#include "CoreTest.h"
#include "engine/core/ObjectTree.h"

namespace rps {
namespace {

using testing::CoreTest;
using Marks = std::vector<std::string>;

// Tells its start, its frames and its notices by its object's name.
class Teller : public Component {
 public:
  explicit Teller(Marks* marks) : marks_(marks) {}
  void start() override { tell("start"); }
  void update() override { tell("update"); }
  void appBackground() override { tell("background"); }

 private:
  void tell(const std::string& what) { marks_->push_back(object().name() + " " + what); }
  Marks* marks_;
};

// A tree of its own: each root is made in the runtime, then handed over to it.
class ObjectTreeTest : public CoreTest {
 protected:
  ScreenObject& root(const std::string& name) {
    auto& o = ScreenObject::create(name);
    ScreenObject::Ptr held = o.shared_from_this();
    Runtime::get().objects().detach(&o);
    tree.add(held);
    return o;
  }
  Teller& teller(ScreenObject& o) { return o.addComponent<Teller>(&marks); }
  void TearDown() override {
    tree.clear();
    CoreTest::TearDown();
  }

  ObjectTree tree;
  Marks marks;
};

TEST_F(ObjectTreeTest, StartsEachActiveComponentOnceBeforeItsFirstFrame) {
  auto& a = root("A");
  auto& b = root("B");
  teller(a);
  Teller& late = teller(b);
  late.setEnabled(false);
  auto& hidden = root("Hidden");
  teller(hidden);
  hidden.setShown(false);
  tree.runStarts();
  late.setEnabled(true);
  tree.runUpdates();  // B has not started yet: no frame for it
  tree.runStarts();
  tree.runUpdates();
  EXPECT_EQ(marks, (Marks{"A start", "A update", "B start", "A update", "B update"}));
}

// Frames that start nothing do not forget who is still waiting.
TEST_F(ObjectTreeTest, AComponentWaitingHiddenStartsWhenShownFramesLaterInTheTreesOrder) {
  auto& a = root("A");
  auto& b = root("B");
  auto& c = root("C");
  teller(a);
  teller(b);
  teller(c);
  a.setShown(false);
  c.setShown(false);
  for (int frame = 0; frame < 3; ++frame) tree.runStarts();
  c.setShown(true);
  a.setShown(true);
  tree.runStarts();
  tree.runStarts();
  EXPECT_EQ(marks, (Marks{"B start", "A start", "C start"}));
}

TEST_F(ObjectTreeTest, GoesOverParentsBeforeChildrenAndSkipsDestroyedBranches) {
  auto& a = root("A");
  auto& child = ScreenObject::create("Child", &a);
  auto& grandchild = ScreenObject::create("Grandchild", &child);
  auto& gone = ScreenObject::create("Gone", &a);
  auto& underGone = ScreenObject::create("UnderGone", &gone);
  auto& b = root("B");
  for (ScreenObject* o : {&b, &underGone, &grandchild, &gone, &child, &a}) teller(*o);
  gone.destroy();
  tree.runStarts();
  EXPECT_EQ(marks, (Marks{"A start", "Child start", "Grandchild start", "B start"}));
}

TEST_F(ObjectTreeTest, RemovesDestroyedRootsAndChildrenAndOnlyUnkeptRootsForANewScreen) {
  auto& a = root("A");
  auto& kept = root("Kept");
  kept.keepAcrossScreens();
  auto& child = ScreenObject::create("Child", &kept);
  ScreenObject::create("Other", &kept);
  auto& gone = root("Gone");
  ObjectRef goneRef = gone.ref();
  ObjectRef childRef = child.ref();
  gone.destroy();
  child.destroy();
  EXPECT_EQ(tree.roots(), (std::vector<ScreenObject*>{&a, &kept}));
  EXPECT_EQ(tree.owned().size(), 3U);
  tree.removeDestroyed();
  EXPECT_FALSE(goneRef.lock());
  EXPECT_FALSE(childRef.lock());
  EXPECT_EQ(kept.children().size(), 1U);

  ObjectRef aRef = a.ref();
  tree.removeUnkept();
  EXPECT_FALSE(aRef.lock());
  EXPECT_EQ(tree.roots(), std::vector<ScreenObject*>{&kept});
}

TEST_F(ObjectTreeTest, TellsNoticesToLiveComponentsOnly) {
  auto& a = root("A");
  auto& b = root("B");
  teller(a);
  teller(b);
  b.destroy();
  tree.tellComponents(&Component::appBackground);
  EXPECT_EQ(marks, Marks{"A background"});
}

// The list of components is kept between walks: each change to the tree's shape made after a
// walk shows in the next one.
TEST_F(ObjectTreeTest, AWalkAfterAChangeSeesIt) {
  auto& a = root("A");
  auto& b = root("B");
  teller(a);
  tree.runStarts();
  struct Case {
    const char* change;
    std::function<void()> make;
    Marks expected;
  };
  ScreenObject* moved = nullptr;
  const std::vector<Case> cases{
      {"a component attached to an object walked before", [&] { teller(b); }, {"A update", "B update"}},
      {"a child made under an object walked before",
       [&] {
         moved = &ScreenObject::create("Child", &a);
         teller(*moved);
       },
       {"A update", "Child update", "B update"}},
      {"a child moved to another parent",
       [&] { moved->setParent(&b, false); },
       {"A update", "B update", "Child update"}},
      {"an object destroyed", [&] { a.destroy(); }, {"B update", "Child update"}},
  };
  for (const Case& c : cases) {
    c.make();
    tree.runStarts();
    marks.clear();
    tree.runUpdates();
    EXPECT_EQ(marks, c.expected) << c.change;
  }
}

// Makes a new object with a component of its own in each frame.
class Spawner : public Component {
 public:
  explicit Spawner(Marks* marks) : marks_(marks) {}
  void update() override {
    auto& made = ScreenObject::create("Made" + std::to_string(++count_), &object());
    made.addComponent<Teller>(marks_);
  }

 private:
  Marks* marks_;
  int count_ = 0;
};

TEST_F(ObjectTreeTest, AWalkThatChangesTheTreeGoesOnOverTheListItBeganWith) {
  auto& a = root("A");
  a.addComponent<Spawner>(&marks);
  teller(root("B"));
  tree.runStarts();
  tree.runUpdates();  // makes Made1, which starts in the next frame
  EXPECT_EQ(marks, (Marks{"B start", "B update"}));
  marks.clear();
  tree.runStarts();
  tree.runUpdates();  // makes Made2 under A while the walk is on Made1's list
  EXPECT_EQ(marks, (Marks{"Made1 start", "Made1 update", "B update"}));
}

TEST_F(ObjectTreeTest, ComponentsGoWithTheirObjectsAtTheRemoval) {
  auto& a = root("A");
  std::weak_ptr<Component> component = teller(a).shared_from_this();
  tree.runUpdates();  // the walk holds the component
  a.destroy();
  tree.removeDestroyed();
  EXPECT_TRUE(component.expired());
}

}  // namespace
}  // namespace rps
