#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/sdl/HeadlessDevices.h"

namespace rps {
namespace {

// A run without a window draws on its surface with no video of SDL's started: starting it
// would only look for input devices, at the cost of every run's start.
TEST(HeadlessDevicesTest, OpenWithoutStartingVideo) {
  const Uint32 videoBefore = SDL_WasInit(SDL_INIT_VIDEO);
  std::string error;
  auto devices = HeadlessDevices::open(64, 48, sdltest::gameFonts(), error);
  ASSERT_TRUE(devices) << error;
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), videoBefore);
  ASSERT_NE(devices->surface(), nullptr);
  EXPECT_EQ(devices->surface()->w, 64);
  EXPECT_EQ(devices->surface()->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
}

TEST(HeadlessDevicesTest, AScreenWithoutPixelsIsRefused) {
  std::string error;
  EXPECT_EQ(HeadlessDevices::open(0, 48, sdltest::gameFonts(), error), nullptr);
  EXPECT_EQ(error, "the screen size 0 x 48 has no pixels");
}

}  // namespace
}  // namespace rps
