/*
 * Presses buttons on SDL's virtual controllers and checks what Input reports. Most tests go
 * through VirtualPads, which takes a pad number and a button name, while the unplugging test feeds
 * SDL's events to a GamepadInput itself. A change is looked at only after a Runtime step, so each
 * set or pump is followed by one. Pads are numbered from 1 in VirtualPads and from 0 in Input.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/sdl/VirtualPads.h"

namespace rps {
namespace {

class VirtualPadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument replaces a driver already set in the environment, so the tests need no
    // display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Runtime::reset();
  }
  void TearDown() override { Runtime::reset(); }
  void step() { Runtime::get().step(1.0f / 60.0f); }
};

TEST_F(VirtualPadsTest, APressOnASecondPadPlugsInBothAndReachesTheGame) {
  VirtualPads pads;
  std::string error;
  ASSERT_TRUE(pads.set(2, "start", true, error)) << error;
  step();
  // Only pad 2 was named, yet pad 1 is plugged in as well, so the number asked for and the game's
  // slot agree: pad 2 is slot 1.
  EXPECT_EQ(Input::connectedPads(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(Input::padPressed(1, PadButton::Start));
  EXPECT_FALSE(Input::padPressed(0, PadButton::Start));
  ASSERT_TRUE(pads.set(2, "start", false, error)) << error;
  step();
  EXPECT_TRUE(Input::padReleased(1, PadButton::Start));
}

TEST_F(VirtualPadsTest, BAndBackAreTheBackKey) {
  VirtualPads pads;
  std::string error;
  for (const char* button : {"b", "back"}) {
    ASSERT_TRUE(pads.set(1, button, true, error)) << error;
    step();
    EXPECT_TRUE(Input::pressed(Key::Back)) << button;
    // Released before the next name is tried, so that its press starts with nothing held.
    ASSERT_TRUE(pads.set(1, button, false, error)) << error;
    step();
  }
}

TEST_F(VirtualPadsTest, EachNamedButtonArrivesAsItsGameButton) {
  VirtualPads pads;
  std::string error;
  const std::pair<const char*, PadButton> names[] = {
      {"a", PadButton::A},       {"x", PadButton::X},       {"y", PadButton::Y},        {"up", PadButton::Up},
      {"down", PadButton::Down}, {"left", PadButton::Left}, {"right", PadButton::Right}};
  for (const auto& [name, button] : names) {
    ASSERT_TRUE(pads.set(1, name, true, error)) << error;
    step();
    EXPECT_TRUE(Input::padPressed(0, button)) << name;
    ASSERT_TRUE(pads.set(1, name, false, error)) << error;
    step();
  }
}

// Pumps SDL's pending events into the pad input.
void pump(GamepadInput& input) {
  // Reads the controllers' state first, so that what they changed is queued before the loop
  // empties the queue.
  SDL_GameControllerUpdate();
  SDL_Event event;
  while (SDL_PollEvent(&event)) input.handle(event);
}

TEST_F(VirtualPadsTest, APadUnpluggedWhileTheGameRunsFreesItsSlotForTheNextOne) {
  GamepadInput input;
  ASSERT_TRUE(input.started());
  auto attach = [] {
    // Every controller axis and button, and no hats. The result is a device index, negative on
    // failure.
    return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  };
  const int first = attach();
  const int second = attach();
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  pump(input);
  step();
  EXPECT_EQ(Input::connectedPads(), (std::vector<int>{0, 1}));
  // The second pad keeps slot 1 rather than moving down, and the third then takes the free slot 0.
  SDL_JoystickDetachVirtual(first);
  pump(input);
  step();
  EXPECT_EQ(Input::connectedPads(), (std::vector<int>{1}));
  const int third = attach();
  pump(input);
  step();
  EXPECT_EQ(Input::connectedPads(), (std::vector<int>{0, 1}));
  // Device indices move down as pads go.
  SDL_JoystickDetachVirtual(third);
  SDL_JoystickDetachVirtual(0);
  pump(input);
}

TEST_F(VirtualPadsTest, UnknownButtonsAndPadNumbersAreRefused) {
  VirtualPads pads;
  std::string error;
  EXPECT_FALSE(pads.set(1, "turbo", true, error));
  // Checked before the next call, as the same string takes each call's error.
  EXPECT_NE(error.find("unknown pad button"), std::string::npos);
  EXPECT_FALSE(pads.set(0, "a", true, error));
  EXPECT_FALSE(pads.set(kMaxPads + 1, "a", true, error));
  EXPECT_NE(error.find("pad numbers go from 1"), std::string::npos);
}

}  // namespace
}  // namespace rps
