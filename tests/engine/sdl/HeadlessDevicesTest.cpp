#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>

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

bool everyPixelTransparentBlack(const SDL_Surface* surface) {
  const auto* bytes = static_cast<const unsigned char*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w * 4; ++x)
      if (bytes[static_cast<std::ptrdiff_t>(y) * surface->pitch + x] != 0) return false;
  return true;
}

// As on a surface of SDL's own: a picture drawn over part of the screen leaves the rest clear.
TEST(HeadlessDevicesTest, TheScreenStartsTransparentBlackAndSoDoesAResizedOne) {
  std::string error;
  auto devices = HeadlessDevices::open(64, 48, sdltest::gameFonts(), error);
  ASSERT_TRUE(devices) << error;
  EXPECT_TRUE(everyPixelTransparentBlack(devices->surface()));
  ASSERT_TRUE(devices->resize(30, 90, error)) << error;
  EXPECT_EQ(devices->surface()->w, 30);
  EXPECT_EQ(devices->surface()->h, 90);
  EXPECT_TRUE(everyPixelTransparentBlack(devices->surface()));
}

TEST(HeadlessDevicesTest, AScreenWithoutPixelsIsRefused) {
  std::string error;
  EXPECT_EQ(HeadlessDevices::open(0, 48, sdltest::gameFonts(), error), nullptr);
  EXPECT_EQ(error, "the screen size 0 x 48 has no pixels");
}

}  // namespace
}  // namespace rps
