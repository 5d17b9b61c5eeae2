// The service's PNG writer: every reader gets back exactly the pixels it was given, whatever
// the row spacing, and input it cannot write gives no bytes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PngWriter.h"

namespace rps::feed {
namespace {

// The RGBA bytes of a PNG as SDL2_image decodes it; empty when it cannot.
std::vector<unsigned char> decodedRgba(const std::vector<unsigned char>& png, int& width, int& height) {
  SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  if (!read) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  if (!rgba) return {};
  width = rgba->w;
  height = rgba->h;
  std::vector<unsigned char> bytes;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y;
    bytes.insert(bytes.end(), row, row + static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return bytes;
}

struct Picture {
  std::string name;
  int width, height, pitch;
  friend void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.width << "x" << p.height << ", pitch " << p.pitch;
  }
};

class PngWriterTest : public ::testing::TestWithParam<Picture> {};

TEST_P(PngWriterTest, DecodesToTheSamePixels) {
  const Picture& p = GetParam();
  // Every byte different from its neighbours, alpha included; the padding past each row must
  // not reach the picture.
  std::vector<unsigned char> rows(static_cast<std::size_t>(p.pitch) * p.height, 0xEE);
  std::vector<unsigned char> expected;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width * 4; ++x) {
      auto value = static_cast<unsigned char>((y * 131 + x * 29 + 7) % 256);
      rows[static_cast<std::size_t>(p.pitch) * y + x] = value;
      expected.push_back(value);
    }
  }
  std::vector<unsigned char> png = rgbaPng(rows.data(), p.width, p.height, p.pitch);
  ASSERT_FALSE(png.empty());
  int width = 0, height = 0;
  EXPECT_EQ(decodedRgba(png, width, height), expected);
  EXPECT_EQ(width, p.width);
  EXPECT_EQ(height, p.height);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngWriterTest,
                         ::testing::Values(Picture{"OnePixel", 1, 1, 4}, Picture{"Wide", 300, 2, 1200},
                                           Picture{"PaddedRows", 5, 7, 32}, Picture{"Portrait", 128, 128, 512}),
                         [](const auto& info) { return info.param.name; });

TEST(PngWriterInputTest, WritesNothingForPixelsItCannotHave) {
  std::vector<unsigned char> pixel(16, 0x80);
  EXPECT_TRUE(rgbaPng(nullptr, 1, 1, 4).empty());
  EXPECT_TRUE(rgbaPng(pixel.data(), 0, 1, 4).empty());
  EXPECT_TRUE(rgbaPng(pixel.data(), 1, 0, 4).empty());
  EXPECT_TRUE(rgbaPng(pixel.data(), 2, 1, 4).empty());  // rows shorter than their pixels
  EXPECT_FALSE(rgbaPng(pixel.data(), 1, 1, 4).empty());
}

}  // namespace
}  // namespace rps::feed
