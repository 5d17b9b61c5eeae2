#include <gtest/gtest.h>

#include <optional>

#include "CoreTest.h"

namespace rps {
namespace {

using testing::CoreTest;
using Marks = std::vector<std::string>;

// Counts presses and tells each release with the name and tag of what lay under the pointer.
class PointerProbe : public Component, public PointerHandler {
 public:
  void onPointerDown() override { ++presses; }
  // A null object means the release met nothing. An object without a tag leaves the part after '#'
  // empty, as in "Face#".
  void onPointerUp(ScreenObject* under) override {
    releases.push_back(under ? under->name() + "#" + under->tag() : "nothing");
  }
  int presses = 0;
  Marks releases;
};

class PointerTest : public CoreTest {
 protected:
  static ScreenObject& image(std::string name, Vec2 at, Vec2 size, ScreenObject* parent = nullptr) {
    auto& o = ScreenObject::create(std::move(name), parent);
    o.addImage();
    o.rect()->size = size;
    o.setPosition({at.x, at.y, 0});
    return o;
  }
  static Vec2 pixel(Vec2 world) { return Runtime::get().worldToPixel(world); }
  static void press(Vec2 world) { Runtime::get().input().queuePointerDown(pixel(world)); }
  static void release(Vec2 world) { Runtime::get().input().queuePointerUp(pixel(world)); }
  static void tap(Vec2 world) {
    press(world);
    step();
    release(world);
    step();
  }
  static ScreenObject* hitAt(Vec2 world) { return Runtime::get().hitTest(Runtime::get().pixelToWorld(pixel(world))); }
};

// The square is 1 x 1 around the origin, so its edges lie at 0.5. Turned by 45 degrees, its
// corners lie on the axes at about 0.707: 0.69 hits and 0.72 misses, while {0.45, 0.45} is about
// 0.64 from the centre, beyond the edge at 0.5. A parent scale of 2 moves the edges to 1.
struct HitCase {
  const char* name;
  float rotation;
  float parentScale;
  Vec2 point;
  bool hits;
};

TEST_F(PointerTest, HitsOnlyInsideThePicture) {
  const HitCase cases[] = {
      {"inside the right edge", 0, 1, {0.49f, 0}, true},       {"outside the right edge", 0, 1, {0.51f, 0}, false},
      {"inside the top edge", 0, 1, {0, 0.49f}, true},         {"outside the bottom edge", 0, 1, {0, -0.51f}, false},
      {"inside a corner", 0, 1, {-0.49f, -0.49f}, true},       {"turned: along the diagonal", 45, 1, {0.69f, 0}, true},
      {"turned: past the diagonal", 45, 1, {0.72f, 0}, false}, {"turned: the old corner", 45, 1, {0.45f, 0.45f}, false},
      {"scaled parent: inside", 0, 2, {0.99f, 0}, true},       {"scaled parent: outside", 0, 2, {1.01f, 0}, false},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Squares of earlier cases would otherwise be hit at points where null is expected.
    Runtime::reset();
    auto& parent = ScreenObject::create("Parent");
    parent.setLocalScale({c.parentScale, c.parentScale, 1});
    auto& square = image("Square", {0, 0}, {1, 1}, &parent);
    square.setRotation(c.rotation);
    EXPECT_EQ(hitAt(c.point), c.hits ? &square : nullptr);
  }
}

// An object with no layer counts as layer 0, so it lies below 5 and above -1. On equal layers,
// such as 3 and 3, the object created later is on top, here Front.
struct LayerCase {
  std::optional<int> back, front;
  const char* onTop;
};

TEST_F(PointerTest, SortingLayersDecideWhatIsOnTop) {
  const LayerCase cases[] = {
      {std::nullopt, std::nullopt, "Front"}, {5, std::nullopt, "Back"}, {5, 7, "Front"},
      {-1, std::nullopt, "Front"},           {0, -1, "Back"},           {3, 3, "Front"},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "back " << c.back.value_or(0) << " front " << c.front.value_or(0));
    Runtime::reset();
    auto& back = image("Back", {0, 0}, {2, 2});
    auto& front = image("Front", {0.5f, 0}, {1, 1});
    back.sortingLayer = c.back;
    front.sortingLayer = c.front;
    auto& backProbe = back.addComponent<PointerProbe>();
    auto& frontProbe = front.addComponent<PointerProbe>();
    // Back spans x from -1 to 1 and Front from 0 to 1, so both lie under this point and the
    // drawing order decides which probe counts the press.
    tap({0.5f, 0});
    bool frontWins = std::string(c.onTop) == "Front";
    EXPECT_EQ(frontProbe.presses, frontWins ? 1 : 0);
    EXPECT_EQ(backProbe.presses, frontWins ? 0 : 1);
  }
}

// Inner has no layer of its own. If it did not take 5 from Back, Front would cover it, being
// created later on layer 0. At x -0.5 neither Inner (0.25 to 0.75) nor Front (0 to 1) is in the
// way.
TEST_F(PointerTest, AChildDrawsOnItsParentsLayer) {
  auto& back = image("Back", {0, 0}, {2, 2});
  back.sortingLayer = 5;
  auto& inner = image("Inner", {0.5f, 0}, {0.5f, 0.5f}, &back);
  image("Front", {0.5f, 0}, {1, 1});
  EXPECT_EQ(hitAt({0.5f, 0}), &inner);
  EXPECT_EQ(hitAt({-0.5f, 0}), &back);
}

TEST_F(PointerTest, PressGoesToTheTopmostObjectThatCatchesThePointer) {
  auto& back = image("Back", {0, 0}, {2, 2});
  auto& front = image("Front", {0.5f, 0}, {1, 1});
  auto& backProbe = back.addComponent<PointerProbe>();
  auto& frontProbe = front.addComponent<PointerProbe>();
  tap({0.5f, 0});
  EXPECT_EQ(frontProbe.presses, 1);
  EXPECT_EQ(backProbe.presses, 0);
  tap({-0.7f, 0});
  EXPECT_EQ(backProbe.presses, 1);

  // Front stays shown but lets the press through to Back, whose count goes from 1 to 2.
  front.image()->catchesPointer = false;
  tap({0.5f, 0});
  EXPECT_EQ(frontProbe.presses, 1);
  EXPECT_EQ(backProbe.presses, 2);
}

// The handler and the reported object differ: Card handles the press, yet its release names Face,
// the object actually under the pointer.
TEST_F(PointerTest, APressWithoutAHandlerOnTheObjectGoesToItsNearestAncestorsHandler) {
  auto& card = image("Card", {0, 0}, {2, 2});
  auto& cardProbe = card.addComponent<PointerProbe>();
  image("Face", {0.5f, 0}, {0.5f, 0.5f}, &card);
  tap({0.5f, 0});
  EXPECT_EQ(cardProbe.presses, 1);
  EXPECT_EQ(cardProbe.releases, Marks{"Face#"});
}

// The release follows the press, not the position: Hand is told about Cell3, and Cell3's own
// handler hears nothing although the pointer is over it.
TEST_F(PointerTest, ReleaseGoesToThePressedHandlerWithWhatLiesUnderThePointer) {
  auto& hand = image("Hand", {0, -2}, {1, 1});
  auto& cell = image("Cell3", {0, 2}, {1, 1});
  cell.setTag("Cell");
  auto& handProbe = hand.addComponent<PointerProbe>();
  auto& cellProbe = cell.addComponent<PointerProbe>();
  press({0, -2});
  step();
  release({0, 2});
  step();
  EXPECT_EQ(handProbe.presses, 1);
  EXPECT_EQ(handProbe.releases, Marks{"Cell3#Cell"});
  EXPECT_EQ(cellProbe.presses, 0);
  EXPECT_TRUE(cellProbe.releases.empty());
}

TEST_F(PointerTest, ReleaseOverNothingGivesNothing) {
  auto& hand = image("Hand", {0, 0}, {1, 1});
  auto& probe = hand.addComponent<PointerProbe>();
  press({0, 0});
  step();
  release({2, 3});
  step();
  press({0, 0});
  step();
  Runtime::get().input().queuePointerUpOverNothing();
  step();
  EXPECT_EQ(probe.releases, (Marks{"nothing", "nothing"}));
}

TEST_F(PointerTest, PressAndReleaseInOneFrameKeepTheirOrder) {
  auto& hand = image("Hand", {0, 0}, {1, 1});
  auto& probe = hand.addComponent<PointerProbe>();
  press({0, 0});
  // Both events are queued before the frame runs. Were the release handled first, there would be
  // no pressed handler yet to receive it.
  release({0, 0});
  step();
  EXPECT_EQ(probe.presses, 1);
  EXPECT_EQ(probe.releases, Marks{"Hand#"});
}

TEST_F(PointerTest, AHiddenObjectIsNotHit) {
  auto& back = image("Back", {0, 0}, {2, 2});
  auto& holder = ScreenObject::create("Holder");
  auto& front = image("Front", {0.5f, 0}, {1, 1}, &holder);
  auto& backProbe = back.addComponent<PointerProbe>();
  auto& frontProbe = front.addComponent<PointerProbe>();
  // Hidden by its own switch for the first tap, then by its parent's for the second; both times
  // the tap falls through to Back.
  front.setShown(false);
  tap({0.5f, 0});
  front.setShown(true);
  holder.setShown(false);
  tap({0.5f, 0});
  EXPECT_EQ(frontProbe.presses, 0);
  EXPECT_EQ(backProbe.presses, 2);
  EXPECT_EQ(backProbe.releases, (Marks{"Back#", "Back#"}));
}

TEST_F(PointerTest, ADisabledHandlerGetsNothing) {
  auto& front = image("Front", {0, 0}, {1, 1});
  auto& probe = front.addComponent<PointerProbe>();
  // Disabled before the press, the probe hears neither event. Further down it is disabled between
  // the two, which still costs it the release.
  probe.setEnabled(false);
  tap({0, 0});
  EXPECT_EQ(probe.presses, 0);
  EXPECT_TRUE(probe.releases.empty());

  probe.setEnabled(true);
  press({0, 0});
  step();
  probe.setEnabled(false);
  release({0, 0});
  step();
  EXPECT_EQ(probe.presses, 1);
  EXPECT_TRUE(probe.releases.empty());
}

// The pressed handler must not be called once its object is destroyed, even though this test keeps
// the component itself alive.
TEST_F(PointerTest, AHandlerWhoseObjectWentHearsNoRelease) {
  auto& front = image("Front", {0, 0}, {1, 1});
  // Held here so that the probe can be read after its object has been removed.
  std::shared_ptr<PointerProbe> probe = front.addComponent<PointerProbe>().ref<PointerProbe>().lock();
  press({0, 0});
  step();
  front.destroy();
  release({0, 0});
  step();
  EXPECT_EQ(probe->presses, 1);
  EXPECT_TRUE(probe->releases.empty());
  EXPECT_EQ(scene::find("Front"), nullptr);
}

struct ClickCase {
  const char* name;
  Vec2 pressAt;
  std::optional<Vec2> releaseAt;  // none: released over nothing
  bool interactable;
  int clicks;
};

TEST_F(PointerTest, AButtonClicksOnlyWhenPressAndReleaseAreOnIt) {
  const Vec2 play{0, 2}, icon{0.2f, 2}, panel{0, -2};
  const ClickCase cases[] = {
      {"press and release on it", play, play, true, 1},
      {"release elsewhere", play, panel, true, 0},
      {"press elsewhere", panel, play, true, 0},
      {"press its icon, release on it", icon, play, true, 1},
      {"press on it, release on its icon", play, icon, true, 1},
      {"released over nothing", play, std::nullopt, true, 0},
      {"not interactable", play, play, false, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::reset();
    int clicks = 0;
    auto& button = ScreenObject::create("Play");
    button.addRect().size = {1, 1};
    button.setPosition({play.x, play.y, 0});
    button.addButton([&] { ++clicks; }).interactable = c.interactable;
    image("Icon", icon, {0.3f, 0.3f}, &button);
    image("Panel", panel, {1, 1});
    press(c.pressAt);
    step();
    if (c.releaseAt)
      release(*c.releaseAt);
    else
      Runtime::get().input().queuePointerUpOverNothing();
    step();
    EXPECT_EQ(clicks, c.clicks);
  }
}

// Being shown and interactable is checked at the release too, not just at the press. The closing
// tap proves that the two lost clicks leave the button working.
TEST_F(PointerTest, AButtonHiddenOrTurnedOffBeforeTheReleaseDoesNotClick) {
  int clicks = 0;
  auto& button = image("Play", {0, 0}, {1, 1});
  button.addButton([&] { ++clicks; });
  press({0, 0});
  step();
  button.setShown(false);
  release({0, 0});
  step();
  button.setShown(true);
  press({0, 0});
  step();
  button.button()->interactable = false;
  release({0, 0});
  step();
  EXPECT_EQ(clicks, 0);
  button.button()->interactable = true;
  tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rps
