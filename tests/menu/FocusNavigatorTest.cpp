#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "menu/FocusNavigator.h"
#include "menu/PadShortcut.h"
#include "platform/Scene.h"
#include "support/CountingHandler.h"
#include "support/PortraitCanvas.h"

namespace rps {
namespace {

using testing::CountingHandler;

// Two buttons side by side at the top (a tagged one with a handler on the left, an ordinary
// one on the right), one below, a panel that can cover them with its own button, and the ring.
class FocusNavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenObject& canvas = testing::freshPortraitCanvas();
    left = &make(canvas, "left", {-150, 200});
    handler = &left->addComponent<CountingHandler>();
    right = &make(canvas, "right", {150, 200});
    right->addButton([this] { ++rightClicks; });
    below = &make(canvas, "below", {0, -200});
    below->addButton([] {});
    panel = &ScreenObject::create("panel", &canvas);
    panel->addImage();
    panel->rect()->size = {600, 1240};
    // The higher layer puts the panel in front of the menu's buttons. At 600 by 1240 it reaches
    // 300 to each side, past the outer edges of the top buttons at 150 + 65 = 215.
    panel->sortingLayer = 10;
    panelButton = &make(*panel, "panelButton", {0, 0});
    panelButton->addButton([] {});
    panel->setShown(false);

    ScreenObject& ring = ScreenObject::create("focusRing");
    navigator = &ring.addComponent<FocusNavigator>();
    // The corners are handed over before the first step, so the navigator's first frame already
    // finds them set.
    for (auto& corner : navigator->corners) corner = &ScreenObject::create("corner", &ring);
    step();
  }
  void TearDown() override { Runtime::reset(); }

  ScreenObject& make(ScreenObject& parent, const char* name, Vec2 at) {
    ScreenObject& b = ScreenObject::create(name, &parent);
    b.addImage();
    b.rect()->size = {130, 130};
    b.setAnchoredPosition(at);
    return b;
  }
  void step() { Runtime::get().step(1.0f / 60.0f); }
  void key(Key k) {
    Runtime::get().input().queueKey(k, true);
    step();
    Runtime::get().input().queueKey(k, false);
    step();
    step();  // the finger's release lands a frame later
  }
  bool ringShown() const { return navigator->corners[0]->shownSelf(); }

  ScreenObject *left = nullptr, *right = nullptr, *below = nullptr, *panel = nullptr, *panelButton = nullptr;
  CountingHandler* handler = nullptr;
  FocusNavigator* navigator = nullptr;
  int rightClicks = 0;
};

TEST_F(FocusNavigatorTest, TheFirstArrowShowsTheRingOnTheFirstButtonAndTheNextOneMovesIt) {
  EXPECT_EQ(navigator->focused(), nullptr);
  EXPECT_FALSE(ringShown());
  key(Key::Down);
  EXPECT_EQ(navigator->focused(), left);
  EXPECT_TRUE(ringShown());
  key(Key::Right);
  EXPECT_EQ(navigator->focused(), right);
  key(Key::Down);
  EXPECT_EQ(navigator->focused(), below);
  key(Key::Down);  // nothing lies below
  EXPECT_EQ(navigator->focused(), below);
}

// The left button is focusable with a handler alone, but a handler does not make up for a button
// component that is switched off.
TEST_F(FocusNavigatorTest, AButtonSwitchedOffIsPassedBy) {
  right->button()->interactable = false;
  right->addComponent<CountingHandler>();  // a press feel does not make it pressable
  key(Key::Down);
  key(Key::Right);
  EXPECT_EQ(navigator->focused(), left);
}

TEST_F(FocusNavigatorTest, EnterPressesAndReleasesTheFocusedButtonAsAFingerWould) {
  key(Key::Down);
  key(Key::Enter);
  EXPECT_EQ(handler->presses, 1);
  EXPECT_EQ(handler->releases, 1);
  EXPECT_EQ(handler->releasedOver, left);
  key(Key::Right);
  key(Key::Enter);
  EXPECT_EQ(rightClicks, 1);
  EXPECT_TRUE(ringShown());  // the stand-in finger does not hide the ring
}

TEST_F(FocusNavigatorTest, TheButtonIsLetGoOnlyWhenEnterComesUp) {
  key(Key::Down);
  Runtime::get().input().queueKey(Key::Enter, true);
  step();
  step();
  step();
  EXPECT_EQ(handler->presses, 1);
  EXPECT_EQ(handler->releases, 0);
  Runtime::get().input().queueKey(Key::Enter, false);
  step();
  step();
  EXPECT_EQ(handler->releases, 1);
}

TEST_F(FocusNavigatorTest, AFingerHidesTheRingAndTheNextArrowShowsItWhereItWas) {
  key(Key::Down);
  key(Key::Right);
  Runtime& rt = Runtime::get();
  Vec2 pixel = rt.worldToPixel(rt.visualCentre(*below));
  rt.input().queuePointerDown(pixel);
  step();
  rt.input().queuePointerUp(pixel);
  step();
  EXPECT_FALSE(ringShown());
  EXPECT_EQ(navigator->focused(), nullptr);
  key(Key::Left);
  EXPECT_EQ(navigator->focused(), right);
}

// No arrow is pressed after the panel opens or closes; one frame is enough for the ring to follow.
TEST_F(FocusNavigatorTest, APanelTakesTheRingAndGivesItBackWhenItCloses) {
  key(Key::Down);
  key(Key::Right);
  panel->setShown(true);
  step();
  EXPECT_EQ(navigator->focused(), panelButton);
  panel->setShown(false);
  step();
  EXPECT_EQ(navigator->focused(), right);
}

TEST_F(FocusNavigatorTest, APadSteersTheRingUnlessAMatchSideTakesItsButtons) {
  Gamepads& pads = Runtime::get().input().gamepads();
  pads.queueConnected(0, true);
  pads.queueButton(0, PadButton::Down, true);
  step();
  pads.queueButton(0, PadButton::Down, false);
  step();
  EXPECT_EQ(navigator->focused(), left);

  // Against a drawn opponent the first pad plays player one's moves, A among them.
  below->addComponent<PadShortcut>(PadButton::A, PadSeats::Side::PlayerOne);
  step();
  pads.queueButton(0, PadButton::Right, true);
  step();
  pads.queueButton(0, PadButton::Right, false);
  step();
  EXPECT_EQ(navigator->focused(), left);
}

}  // namespace
}  // namespace rps
