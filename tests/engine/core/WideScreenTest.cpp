// A screen wider than 9:16 (a landscape desktop or browser window): the game keeps to a centred
// portrait column, the pointer maps into it, and the background goes on to the screen's sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "platform/Display.h"

namespace rps {
namespace {

using testing::CoreTest;

// Keeps the name of each picture drawn and its corners on the screen.
class RecordingScreen : public NullRenderDevice {
 public:
  using NullRenderDevice::NullRenderDevice;
  struct Drawn {
    std::string name;
    float left, right;
  };
  void drawQuad(const Texture& texture, const Rect&, const Vec2 corners[4], Color) override {
    const auto [low, high] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    drawn.push_back({texture.name(), low, high});
  }
  std::vector<Drawn> drawn;
};

class PressCounter : public Component, public PointerHandler {
 public:
  void onPointerDown() override { ++presses; }
  void onPointerUp(ScreenObject*) override {}
  int presses = 0;
};

class WideScreenTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Runtime::get().devices().setRender(&screen_);
    Runtime::get().screenResized();
  }
  void TearDown() override {
    Runtime::get().devices().setRender(nullptr);
    CoreTest::TearDown();
  }
  static ScreenObject& picture(const std::string& name, Vec2 at, Vec2 size, bool carried = false) {
    ScreenObject& o = ScreenObject::create(name);
    ImagePart& image = o.addImage(makeSprite(std::make_shared<Texture>(4, 4, nullptr, name), {0, 0, 4, 4}, 0.5f, 0.5f));
    image.carriedToSides = carried;
    o.rect()->size = size;
    o.setPosition({at.x, at.y, 0});
    return o;
  }
  RecordingScreen screen_{1280, 720};
};

TEST_F(WideScreenTest, TheGameSeesThePortraitColumnAsItsScreen) {
  EXPECT_EQ(Display::pixelWidth(), 405);
  EXPECT_EQ(Display::pixelHeight(), 720);
  // The view's centre is the column's, the column's edges the view's.
  const Vec2 centre = Runtime::get().worldToPixel({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 437 + 202.5f);
  EXPECT_FLOAT_EQ(centre.y, 360);
  const Vec2 left = Runtime::get().pixelToWorld({437, 0});
  EXPECT_NEAR(left.x, -5 * 405.0f / 720.0f, 1e-4f);
  EXPECT_NEAR(left.y, 5, 1e-4f);
}

struct PressCase {
  const char* where;
  Vec2 pixel;
  bool reaches;
};

// A picture wider than the view lies under the sides too, but a press there is beside the game.
TEST_F(WideScreenTest, APressBesideTheColumnReachesNothing) {
  const PressCase cases[] = {
      {"the column's middle", {640, 360}, true}, {"its left edge", {437, 360}, true},
      {"its right edge", {841.5f, 360}, true},   {"the left side", {436.5f, 360}, false},
      {"the right side", {842, 360}, false},     {"far left", {10, 360}, false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.where);
    Runtime::reset();
    Runtime::get().devices().setRender(&screen_);
    Runtime::get().screenResized();
    auto& counter = picture("Wide", {0, 0}, {40, 2}).addComponent<PressCounter>();
    Runtime::get().input().queuePointerDown(c.pixel);
    step();
    EXPECT_EQ(counter.presses, c.reaches ? 1 : 0);
  }
}

// The background is drawn again over each side, after everything else, so that what lies past
// the column (a panel parked beside it) does not show there.
TEST_F(WideScreenTest, TheBackgroundIsCarriedOverTheSides) {
  picture("Gradient", {0, 0}, {6, 12}, true);
  picture("Parked", {-6, 0}, {2, 2});
  Runtime::get().draw();
  ASSERT_EQ(screen_.drawn.size(), 4u);
  EXPECT_EQ(screen_.drawn[0].name, "Gradient");
  EXPECT_EQ(screen_.drawn[1].name, "Parked");
  const RecordingScreen::Drawn sides[] = {{"Gradient", 0, 437}, {"Gradient", 842, 1280}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(screen_.drawn[2 + i].name, sides[i].name);
    EXPECT_FLOAT_EQ(screen_.drawn[2 + i].left, sides[i].left);
    EXPECT_FLOAT_EQ(screen_.drawn[2 + i].right, sides[i].right);
  }
}

TEST_F(WideScreenTest, APortraitScreenHasNoSidesToCarryTo) {
  RecordingScreen portrait(540, 960);
  Runtime::get().devices().setRender(&portrait);
  Runtime::get().screenResized();
  picture("Gradient", {0, 0}, {6, 12}, true);
  Runtime::get().draw();
  ASSERT_EQ(portrait.drawn.size(), 1u);
  EXPECT_EQ(Display::pixelWidth(), 540);
  Runtime::get().devices().setRender(&screen_);
}

}  // namespace
}  // namespace rps
