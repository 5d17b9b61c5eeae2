// Interface elements inside a rectangle that changes size keep their anchored places.
#include <gtest/gtest.h>

#include "CoreTest.h"

namespace rps {
namespace {

using testing::CoreTest;

class RectLayoutTest : public CoreTest {};

// The local place is measured from the parent's centre: (anchor - 0.5) * parent size + anchored
// place. For anchor {1, 0} and {-5, 7} in 300 x 900 that is 150 - 5 = 145 and -450 + 7 = -443;
// before the resize it was 195 and -393.
struct AnchorCase {
  Vec2 anchor;
  Vec2 anchored;
  Vec2 localAfter;  // in the parent resized from 400 x 800 to 300 x 900
};

TEST_F(RectLayoutTest, ElementsKeepTheirAnchoredPlaceWhenTheirParentResizes) {
  const AnchorCase cases[] = {
      {{0.5f, 0.5f}, {10, 20}, {10, 20}},
      {{1, 0}, {-5, 7}, {145, -443}},
      {{0, 1}, {0, 0}, {-150, 450}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
    ScreenObject& canvas = ScreenObject::create("canvas");
    canvas.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 800}, false});
    ScreenObject& element = ScreenObject::create("element", &canvas);
    element.addRect({c.anchor, c.anchor, {50, 50}, false});
    element.setAnchoredPosition(c.anchored);
    // The resize must come after the element is placed, so that its local place has to be worked
    // out again.
    canvas.setRectSize({300, 900});
    EXPECT_FLOAT_EQ(element.anchoredPosition().x, c.anchored.x);
    EXPECT_FLOAT_EQ(element.anchoredPosition().y, c.anchored.y);
    EXPECT_FLOAT_EQ(element.localPosition().x, c.localAfter.x);
    EXPECT_FLOAT_EQ(element.localPosition().y, c.localAfter.y);
    canvas.destroy();
    step();
  }
}

// The stretched fill takes the canvas size, 200 x 1000, so its top right corner moves to {100,
// 500}. The box keeps its 100 x 100, so the element in its corner stays at {50, 50}.
TEST_F(RectLayoutTest, ElementsInsideAStretchedChildFollowTooAndOthersStayPut) {
  ScreenObject& canvas = ScreenObject::create("canvas");
  canvas.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 800}, false});
  ScreenObject& fill = ScreenObject::create("fill", &canvas);
  fill.addRect().stretch = true;
  ScreenObject& corner = ScreenObject::create("corner", &fill);
  corner.addRect({{1, 1}, {1, 1}, {20, 20}, false});
  corner.setAnchoredPosition({0, 0});
  ScreenObject& box = ScreenObject::create("box", &canvas);
  box.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, false});
  ScreenObject& inBox = ScreenObject::create("inBox", &box);
  inBox.addRect({{1, 1}, {1, 1}, {20, 20}, false});
  inBox.setAnchoredPosition({0, 0});

  canvas.setRectSize({200, 1000});
  EXPECT_FLOAT_EQ(corner.localPosition().x, 100);
  EXPECT_FLOAT_EQ(corner.localPosition().y, 500);
  EXPECT_FLOAT_EQ(inBox.localPosition().x, 50);
  EXPECT_FLOAT_EQ(inBox.localPosition().y, 50);
}

}  // namespace
}  // namespace rps
