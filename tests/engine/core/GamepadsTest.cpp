/*
 * Checks that queued pad events take effect at dispatch(), each call of which stands for one
 * frame. Pressed and released tell of changes in that frame alone, while held and connected last
 * until an event changes them.
 */
#include <gtest/gtest.h>

#include "engine/core/Gamepads.h"

namespace rps {
namespace {

TEST(GamepadsTest, APressIsSeenInTheFrameItArrivesAndHeldUntilReleased) {
  Gamepads pads;
  pads.queueConnected(0, true);
  pads.queueButton(0, PadButton::Start, true);
  pads.dispatch();
  EXPECT_TRUE(pads.pressed(0, PadButton::Start));
  EXPECT_TRUE(pads.held(0, PadButton::Start));
  // With nothing queued a frame still passes: the press is over, the hold goes on.
  pads.dispatch();
  EXPECT_FALSE(pads.pressed(0, PadButton::Start));
  EXPECT_TRUE(pads.held(0, PadButton::Start));
  pads.queueButton(0, PadButton::Start, false);
  pads.dispatch();
  EXPECT_TRUE(pads.released(0, PadButton::Start));
  EXPECT_FALSE(pads.held(0, PadButton::Start));
}

TEST(GamepadsTest, APressAndReleaseWithinOneFrameStillCountAsAPress) {
  Gamepads pads;
  pads.queueButton(1, PadButton::A, true);
  pads.queueButton(1, PadButton::A, false);
  // Both edges are kept although the button ends up where it began. No connection was queued for
  // this pad, and its buttons count all the same.
  pads.dispatch();
  EXPECT_TRUE(pads.pressed(1, PadButton::A));
  EXPECT_TRUE(pads.released(1, PadButton::A));
  EXPECT_FALSE(pads.held(1, PadButton::A));
}

TEST(GamepadsTest, UnpluggingLetsGoOfEverythingAndLeavesTheOthers) {
  Gamepads pads;
  pads.queueConnected(0, true);
  pads.queueConnected(2, true);
  pads.queueButton(0, PadButton::X, true);
  pads.dispatch();
  EXPECT_EQ(pads.connected(), (std::vector<int>{0, 2}));
  // No release of X is queued; the unplugging alone must end the hold.
  pads.queueConnected(0, false);
  pads.dispatch();
  EXPECT_EQ(pads.connected(), (std::vector<int>{2}));
  EXPECT_FALSE(pads.held(0, PadButton::X));
}

TEST(GamepadsTest, SlotsOutsideTheRangeAreIgnored) {
  Gamepads pads;
  // Slots run from 0 to kMaxPads - 1, so these are the first values outside at either end.
  pads.queueConnected(kMaxPads, true);
  pads.queueButton(-1, PadButton::A, true);
  pads.dispatch();
  EXPECT_TRUE(pads.connected().empty());
  EXPECT_FALSE(pads.pressed(-1, PadButton::A));
  EXPECT_FALSE(pads.pressed(kMaxPads, PadButton::A));
}

}  // namespace
}  // namespace rps
