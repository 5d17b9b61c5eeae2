// The pictures the bake writes read back, through SDL2_image's own QOI reader, as exactly the
// pixels that went in, over each way the format can hold a pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QoiWriter.h"

namespace rps {
namespace {

using Pixels = std::vector<std::uint8_t>;  // RGBA, row after row

// Calls pixel with the indexes 0 to count - 1 in row order. The count has to be width times height
// of the case, as encode reads that many pixels through a bare pointer.
Pixels pattern(int count, const std::function<std::array<std::uint8_t, 4>(int)>& pixel) {
  Pixels out;
  for (int i = 0; i < count; ++i) {
    auto p = pixel(i);
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

// The pixels SDL2_image reads from the bytes, in RGBA order; empty when it reads none.
Pixels readBack(const std::vector<std::uint8_t>& bytes, int width, int height) {
  SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* read = IMG_LoadQOI_RW(file);
  // The QOI loader leaves its source open, so it is closed here, before the early return.
  SDL_RWclose(file);
  if (!read) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  Pixels out;
  // A picture of another size leaves the result empty, which no case expects.
  if (rgba && rgba->w == width && rgba->h == height) {
    for (int y = 0; y < height; ++y) {
      // The converted surface may pad its rows, so each is copied by its pitch and without the
      // padding.
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
      out.insert(out.end(), row, row + 4 * width);
    }
  }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(QoiWriterTest, EveryWayOfHoldingAPixelReadsBackExactly) {
  struct Case {
    const char* what;
    int width, height;
    Pixels pixels;
  };
  using P = std::array<std::uint8_t, 4>;
  const std::vector<Case> cases{
      {"the start colour, then a run longer than one op holds, to the last pixel", 25, 8,
       pattern(200,
               [](int) {
                 // This colour equals the encoder's starting pixel, so nothing but runs is
                 // written: 62 + 62 + 62 + 14 = 200.
                 return P{0, 0, 0, 255};
               })},
      {"runs that stop before the last pixel", 10, 10,
       pattern(100,
               [](int i) {
                 // The 69 repeats of the first colour make a run of 62 and one of 7 that the new
                 // colour ends. The last 29 are closed by the end of the picture.
                 return i < 70 ? P{9, 9, 9, 255} : P{200, 10, 10, 255};
               })},
      {"colours seen before, by the table", 6, 4,
       pattern(24,
               [](int i) {
                 // The three colours fall in table slots 9, 31 and 23, so none displaces another
                 // and from the fourth pixel on each is an index.
                 return i % 3 == 0 ? P{10, 20, 30, 255} : i % 3 == 1 ? P{200, 100, 50, 255} : P{1, 2, 3, 255};
               })},
      {"small steps of each channel", 16, 4,
       pattern(64,
               [](int i) {
                 // Red climbs by 1 and then drops by 3, just past the smallest difference op, so
                 // both short ops occur.
                 return P{static_cast<std::uint8_t>(100 + i % 4 - 2), static_cast<std::uint8_t>(100 - i % 3),
                          static_cast<std::uint8_t>(100 + (i * 7) % 4), 255};
               })},
      {"green steps with red and blue near them", 8, 8,
       pattern(64,
               [](int i) {
                 // All channels move by 20, so red and blue differ from green's step by 0 and the
                 // two-byte op holds it.
                 return P{static_cast<std::uint8_t>(i * 20 + 3), static_cast<std::uint8_t>(i * 20),
                          static_cast<std::uint8_t>(i * 20 - 5), 255};
               })},
      {"large jumps, and steps across 255 to 0", 5, 5,
       pattern(25,
               [](int i) {
                 // The first blue goes from 0 to 254, a wrapped step of -2. After that green moves
                 // by 97, too far for a difference, and the colour is written whole.
                 return P{static_cast<std::uint8_t>(i % 2 ? 255 : 0), static_cast<std::uint8_t>(i * 97),
                          static_cast<std::uint8_t>(254 + i % 3), 255};
               })},
      {"alpha that changes", 7, 3,
       pattern(21,
               [](int i) {
                 // Alpha differs from the pixel before each time, starting with 0 after the
                 // initial 255, so each pixel takes the five-byte op.
                 return P{50, 60, 70, static_cast<std::uint8_t>(i * 12)};
               })},
  };
  for (const Case& c : cases) {
    const auto bytes = qoi::encode(c.pixels.data(), c.width, c.height, c.width * 4);
    EXPECT_EQ(readBack(bytes, c.width, c.height), c.pixels) << c.what;
  }
}

TEST(QoiWriterTest, RowsAreReadWithTheirPitch) {
  // Two rows of two pixels, each row padded to 12 bytes: the padding is not a pixel.
  const Pixels padded{1, 2, 3, 255, 4, 5, 6, 255, 99, 99, 99, 99, 7, 8, 9, 255, 10, 11, 12, 255, 99, 99, 99, 99};
  // Stepping by 2 * 4 bytes instead of the pitch would start the second row at the 99s.
  const Pixels expected{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255};
  EXPECT_EQ(readBack(qoi::encode(padded.data(), 2, 2, 12), 2, 2), expected);
}

}  // namespace
}  // namespace rps
