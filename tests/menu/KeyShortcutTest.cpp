#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "menu/KeyShortcut.h"
#include "platform/Scene.h"
#include "support/CountingHandler.h"
#include "support/PortraitCanvas.h"

namespace rps {
namespace {

using testing::CountingHandler;

class KeyShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenObject& canvas = testing::freshPortraitCanvas();
    button = &ScreenObject::create("p1Rock", &canvas);
    button->addImage().color = {1, 1, 1, 1};
    button->rect()->size = {130, 130};
    handler = &button->addComponent<CountingHandler>();
    button->addComponent<KeyShortcut>(Key::A);
    overlay = &ScreenObject::create("overlay", &canvas);
    overlay->addImage();
    overlay->rect()->size = {600, 1240};
    overlay->sortingLayer = 10;
    overlay->setShown(false);
    Runtime::get().step(0.016f);
  }
  void pressA() {
    Runtime::get().input().queueKey(Key::A, true);
    Runtime::get().step(0.016f);
    Runtime::get().input().queueKey(Key::A, false);
    Runtime::get().step(0.016f);
  }

  ScreenObject* button = nullptr;
  ScreenObject* overlay = nullptr;
  CountingHandler* handler = nullptr;
};

TEST_F(KeyShortcutTest, AKeyPressesAndReleasesItsButtonAsATapWould) {
  pressA();
  EXPECT_EQ(handler->presses, 1);
  EXPECT_EQ(handler->releasedOver, button);
}

// The second press shows that the block ends with the overlay and that the key pressed under it
// was dropped, not kept for later: the count is 1, not 2.
TEST_F(KeyShortcutTest, AKeyDoesNothingUnderAnOverlayThatCatchesThePointer) {
  overlay->setShown(true);
  pressA();
  EXPECT_EQ(handler->presses, 0);
  overlay->setShown(false);
  pressA();
  EXPECT_EQ(handler->presses, 1);
}

// The handler is switched on again before the button is hidden, so each condition is tried alone.
TEST_F(KeyShortcutTest, ADisabledOrHiddenButtonIgnoresItsKey) {
  handler->setEnabled(false);
  pressA();
  EXPECT_EQ(handler->presses, 0);
  handler->setEnabled(true);
  button->setShown(false);
  pressA();
  EXPECT_EQ(handler->presses, 0);
}

}  // namespace
}  // namespace rps
