// The largest opaque rectangle of a picture: what it hides of what lies under it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sdl/SurfaceCoverage.h"

namespace rps {
namespace {

// A surface drawn from rows of '#' (opaque) and '.' (see-through), the top row first.
SDL_Surface* surfaceOf(const std::vector<std::string>& rows) {
  // The width comes from the first row, so there must be at least one row and the others must be
  // as long.
  int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    // A see-through pixel gets opacity 254, not 0, so the cases also show that only 255 counts as
    // opaque.
    for (int x = 0; x < w; ++x) row[x] = SDL_MapRGBA(s->format, 200, 100, 50, rows[y][x] == '#' ? 255 : 254);
  }
  return s;
}

TEST(SurfaceCoverageTest, LargestOpaqueRectangle) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    SDL_Rect expected;
  };
  // Two cases are ties that fix which rectangle wins. In the L, the leg of 1 x 4 and the foot of 4
  // x 1 both cover 4 pixels, and the leg is expected. Around the hole, the left and right blocks
  // of 2 x 3 both cover 6, and the left one is expected; the full rows cover only 5. With rounded
  // corners, 4 x 4 = 16 beats the middle rows' 6 x 2 = 12.
  const Case cases[] = {
      {"rounded corners", {".####.", "######", "######", ".####."}, {1, 0, 4, 4}},
      {"all opaque", {"###", "###"}, {0, 0, 3, 2}},
      {"none opaque, nearly so", {"...", "..."}, {0, 0, 0, 0}},
      {"an L: the tall leg", {"#...", "#...", "#...", "####"}, {0, 0, 1, 4}},
      {"a hole in the middle", {"#####", "##.##", "#####"}, {0, 0, 2, 3}},
      {"a block to the lower right", {"......", "...###", "...###", "...###"}, {3, 1, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* s = surfaceOf(c.rows);
    SDL_Rect r = largestOpaqueRectangle(s);
    SDL_FreeSurface(s);
    // An empty result may have either side zero, and its position is not checked.
    if (c.expected.w == 0) {
      EXPECT_TRUE(r.w == 0 || r.h == 0);
      continue;
    }
    // The area comes first, so a failure tells a smaller rectangle from another one of equal area.
    EXPECT_EQ(r.w * r.h, c.expected.w * c.expected.h);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
  }
}

// A w x h surface of one value, with `odd` (when given) at (x, y).
SDL_Surface* filled(int w, int h, Uint32 value, int x = -1, int y = -1, Uint32 odd = 0) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // The default x and y of -1 match no row or column, so every pixel then gets `value`.
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column)
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + row * s->pitch)[column] =
          row == y && column == x ? odd : value;
  return s;
}

// A w x h surface whose row y is all `colours[y]`.
SDL_Surface* gradient(int w, const std::vector<Uint32>& colours) {
  // The zeros are only a start: each row is filled again below. Rows are found by the pitch, which
  // may be wider than w pixels.
  SDL_Surface* s = filled(w, static_cast<int>(colours.size()), 0);
  for (int row = 0; row < s->h; ++row)
    std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + row * s->pitch), w, colours[row]);
  return s;
}

TEST(SurfaceCoverageTest, RowColoursAreTheColoursOfAPictureWhoseRowsHaveOneEach) {
  const std::vector<Uint32> five(5, 0x8C4D3217u);
  const std::vector<Uint32> fading = {0x8C4D3217u, 0x7C4D3217u, 0x6C4D3217u, 0x10000000u};
  struct Case {
    const char* name;
    SDL_Surface* surface;
    std::vector<Uint32> expected;
  };
  // A picture passes with one colour for each row, top first, and gives an empty list as soon as
  // one row holds two values. The odd pixel sits at the very first, the very last, a middle and a
  // second place, so a scan that skips an end or a neighbour is caught.
  const Case cases[] = {
      {"one value", filled(7, 5, 0x8C4D3217u), five},
      {"one pixel", filled(1, 1, 0x01020304u), {0x01020304u}},
      {"a gradient from top to bottom", gradient(9, fading), fading},
      {"one texel wide", gradient(1, fading), fading},
      {"the last pixel differs", filled(7, 5, 0x8C4D3217u, 6, 4, 0x8C4D3218u), {}},
      {"one in the middle differs only in alpha", filled(7, 5, 0x8C4D3217u, 3, 2, 0x8D4D3217u), {}},
      {"the first pixel differs", filled(7, 5, 0x8C4D3217u, 0, 0, 0u), {}},
      {"the second of a row differs", filled(7, 5, 0x8C4D3217u, 1, 3, 0u), {}},
  };
  for (const Case& c : cases) {
    // EXPECT rather than ASSERT, so a failed case still frees its surface and those of the cases
    // after it.
    EXPECT_EQ(rowColours(c.surface), c.expected) << c.name;
    SDL_FreeSurface(c.surface);
  }
}

}  // namespace
}  // namespace rps
