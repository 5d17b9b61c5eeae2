// What a press could reach: nothing hidden, nothing whose centre lies off the screen (parked
// beyond an edge, or still sliding in), nothing under an open card that catches the pointer.
#include <gtest/gtest.h>

#include "CoreTest.h"

namespace rps {
namespace {

using testing::CoreTest;

struct ReachCase {
  const char* name;
  Vec2 at;
  bool hidden;
  bool covered;
  scene::Reach reach;
};

class ReachTest : public CoreTest {
 protected:
  static ScreenObject& image(const std::string& name, Vec2 at, Vec2 size, int layer = 0) {
    ScreenObject& o = ScreenObject::create(name);
    o.addImage();
    o.rect()->size = size;
    o.setPosition({at.x, at.y, 0});
    o.sortingLayer = layer;
    return o;
  }
};

TEST_F(ReachTest, APressReachesOnlyWhatIsShownOnTheScreenAndUncovered) {
  // The null screen is 540x960: the view is 5.625 x 10 world units around the origin.
  const ReachCase cases[] = {
      {"in the middle", {0, 0}, false, false, scene::Reach::Reachable},
      {"at the top edge", {0, 4.9f}, false, false, scene::Reach::Reachable},
      {"hidden", {0, 0}, true, false, scene::Reach::Hidden},
      {"parked above the screen", {0, 12}, false, false, scene::Reach::OffScreen},
      {"parked below, its top edge showing", {0, -5.3f}, false, false, scene::Reach::OffScreen},
      {"beyond the right side", {3, 0}, false, false, scene::Reach::OffScreen},
      {"under an open card", {0, 0}, false, true, scene::Reach::Covered},
      {"parked and under a card", {0, -16}, false, true, scene::Reach::OffScreen},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::reset();
    ScreenObject& button = image("button", c.at, {1, 1});
    button.setShown(!c.hidden);
    if (c.covered) image("card", {0, 0}, {6, 40}, 10);
    EXPECT_EQ(scene::reach(button), c.reach);
    EXPECT_EQ(scene::reachable(button), c.reach == scene::Reach::Reachable);
  }
}

TEST_F(ReachTest, TheCoverIsTheTopmostObjectThatCatchesThePress) {
  ScreenObject& button = image("button", {0, 0}, {1, 1});
  image("backdrop", {0, 0}, {6, 12}, 5);
  ScreenObject& card = image("card", {0, 0}, {3, 3}, 6);
  EXPECT_EQ(scene::topmostAt(button), &card);
}

TEST_F(ReachTest, ThePressFollowsTheCameraAsItShakes) {
  ScreenObject& button = image("button", {0, 5.5f}, {1, 1});
  EXPECT_EQ(scene::reach(button), scene::Reach::OffScreen);
  Runtime::get().camera().position = {0, 1, -10};
  EXPECT_EQ(scene::reach(button), scene::Reach::Reachable);
}

}  // namespace
}  // namespace rps
