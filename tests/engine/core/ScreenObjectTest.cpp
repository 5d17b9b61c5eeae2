// An object's world transform and whether it is shown are worked out from its ancestors and
// kept: whatever changes above it after it was asked, it answers as an object that was never
// asked before would.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "CoreTest.h"

namespace rps {
namespace {

using testing::CoreTest;

// A root, a parent and a child, each moved, turned and scaled a little.
struct Chain {
  // These pointers own nothing; the objects live in the runtime's tree.
  ScreenObject* root;
  ScreenObject* parent;
  ScreenObject* child;
};

// The turns and the uneven scale (2 by 0.5) make the order of combining matter, so a link left out
// or applied in the wrong place changes the child's world. Each call builds three new objects,
// which lets a test hold two chains side by side.
Chain makeChain() {
  ScreenObject& root = ScreenObject::create("root");
  root.setLocalPosition({10, -4, 0});
  root.setLocalRotation(30);
  ScreenObject& parent = ScreenObject::create("parent", &root);
  parent.setLocalPosition({3, 5, 0});
  parent.setLocalScale({2, 0.5f, 1});
  ScreenObject& child = ScreenObject::create("child", &parent);
  child.setLocalPosition({1, 2, 0});
  child.setLocalRotation(-15);
  return {&root, &parent, &child};
}

// The child's world as a chain of the same local transforms, never asked before, works it out.
void expectAsAFreshChain(const Chain& asked) {
  const Chain fresh = makeChain();
  // All local values are copied before the fresh chain is asked anything. Asking earlier would
  // make it keep an answer too, and it could no longer serve as the measure.
  for (auto [from, to] :
       {std::pair{asked.root, fresh.root}, {asked.parent, fresh.parent}, {asked.child, fresh.child}}) {
    to->setLocalPosition(from->localPosition());
    to->setLocalRotation(from->localRotation());
    to->setLocalScale(from->localScale());
  }
  const Vec3 was = asked.child->position(), is = fresh.child->position();
  // Compared exactly, not nearly: both chains do the same arithmetic on the same local values, so
  // any difference points to a kept value that is out of date.
  EXPECT_EQ(was.x, is.x);
  EXPECT_EQ(was.y, is.y);
  // A point away from the origin brings in the child's own turn and scale, which its position
  // alone does not show.
  const Vec2 point{7, -3};
  EXPECT_EQ(asked.child->localToWorld(point).x, fresh.child->localToWorld(point).x);
  EXPECT_EQ(asked.child->localToWorld(point).y, fresh.child->localToWorld(point).y);
}

struct AncestorChange {
  const char* what;
  // The const covers the three pointers, not the objects they point to, so a change may move them.
  std::function<void(const Chain&)> change;
};

// GoogleTest finds this by argument-dependent lookup and names the change in a failure message
// instead of dumping the struct's bytes.
void PrintTo(const AncestorChange& c, std::ostream* out) { *out << c.what; }

class WorldTransformTest : public CoreTest, public ::testing::WithParamInterface<AncestorChange> {};

TEST_P(WorldTransformTest, FollowsAChangeAboveAfterItWasAsked) {
  const Chain chain = makeChain();
  (void)chain.child->position();  // known from here on
  GetParam().change(chain);
  expectAsAFreshChain(chain);
}

// The cases are named by index, change0 to change6, because GoogleTest allows no spaces in a test
// name and the texts have them.
INSTANTIATE_TEST_SUITE_P(
    Changes, WorldTransformTest,
    ::testing::Values(AncestorChange{"root moved",
                                     [](const Chain& c) {
                                       c.root->setLocalPosition({-8, 1, 0});
                                     }},
                      AncestorChange{"root turned", [](const Chain& c) { c.root->setLocalRotation(75); }},
                      AncestorChange{"parent scaled",
                                     [](const Chain& c) {
                                       c.parent->setLocalScale({0.25f, 3, 1});
                                     }},
                      AncestorChange{"parent placed in the world",
                                     [](const Chain& c) {
                                       // A world position is turned into a local one through the
                                       // moved and turned root. The comparison starts from the
                                       // local values this leaves, so it proves that the child
                                       // follows, not that the parent landed on 40, 12.
                                       c.parent->setPosition({40, 12, 0});
                                     }},
                      AncestorChange{"parent turned in the world", [](const Chain& c) { c.parent->setRotation(-60); }},
                      AncestorChange{"parent anchored",
                                     [](const Chain& c) {
                                       c.parent->setAnchoredPosition({6, -9});
                                     }},
                      AncestorChange{"child itself moved",
                                     [](const Chain& c) {
                                       c.child->setLocalPosition({-2, 4, 0});
                                     }}),
    [](const ::testing::TestParamInfo<AncestorChange>& info) { return "change" + std::to_string(info.index); });

TEST_F(CoreTest, ObjectMovedUnderAnotherParentTakesItsTransform) {
  const Chain chain = makeChain();
  ScreenObject& other = ScreenObject::create("other");
  other.setLocalPosition({-30, 20, 0});
  other.setLocalRotation(90);
  (void)chain.child->localToWorld({0, 0});
  chain.child->setParent(&other, false);
  // The fresh object has the same parent and local values but was never asked before. Scale is not
  // copied, as makeChain leaves the child's at its default.
  ScreenObject& fresh = ScreenObject::create("fresh", &other);
  fresh.setLocalPosition(chain.child->localPosition());
  fresh.setLocalRotation(chain.child->localRotation());
  const Vec2 point{2, 5};
  EXPECT_EQ(chain.child->localToWorld(point).x, fresh.localToWorld(point).x);
  EXPECT_EQ(chain.child->localToWorld(point).y, fresh.localToWorld(point).y);
  // Kept where it was in the world, it is placed through its new parent's transform.
  const Vec3 before = chain.parent->position();
  chain.parent->setParent(&other, true);
  // Near rather than equal: the position is worked back into the new parent's turned space and out
  // again, which rounds.
  EXPECT_NEAR(chain.parent->position().x, before.x, 1e-4f);
  EXPECT_NEAR(chain.parent->position().y, before.y, 1e-4f);
}

TEST_F(CoreTest, ShownFollowsItsAncestorsAfterItWasAsked) {
  const Chain chain = makeChain();
  ASSERT_TRUE(chain.child->shown());
  chain.root->setShown(false);
  EXPECT_FALSE(chain.child->shown());
  EXPECT_FALSE(chain.parent->shown());
  chain.root->setShown(true);
  EXPECT_TRUE(chain.child->shown());
  chain.parent->setShown(false);
  EXPECT_FALSE(chain.child->shown());
  // Hiding passes downwards only, so the root above the hidden parent stays shown.
  EXPECT_TRUE(chain.root->shown());
  // Moved from under the hidden parent to a shown one, and back under a hidden one.
  chain.child->setParent(chain.root, false);
  EXPECT_TRUE(chain.child->shown());
  chain.child->setParent(chain.parent, false);
  // The child's own setShown is never called here; each of its answers comes from whoever is above
  // it at that moment.
  EXPECT_FALSE(chain.child->shown());
}

TEST_F(CoreTest, HiddenObjectsComponentsGetNoFrames) {
  const Chain chain = makeChain();
  int frames = 0;
  chain.child->addComponent<testing::HookedComponent>(testing::onUpdate([&frames](Component&) { ++frames; }));
  Runtime::get().step(1.0f / 60);
  Runtime::get().step(1.0f / 60);
  // The count is read, not assumed to be 2, so the test does not depend on which of the first
  // frames brings the first update.
  const int shownFrames = frames;
  EXPECT_GT(shownFrames, 0);
  chain.root->setShown(false);
  Runtime::get().step(1.0f / 60);
  EXPECT_EQ(frames, shownFrames);
  chain.root->setShown(true);
  Runtime::get().step(1.0f / 60);
  // Exactly one more: the frame missed while hidden is not made up for.
  EXPECT_EQ(frames, shownFrames + 1);
}

}  // namespace
}  // namespace rps
