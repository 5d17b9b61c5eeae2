#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/SoftStretch.h"

namespace rps::sdltest {
namespace {

struct StretchCase {
  const char* what;
  int sourceWidth, sourceHeight;
  SDL_Rect from;
  int width, height;  // stretched to
  SDL_Rect part;      // of the stretched picture
};

void PrintTo(const StretchCase& c, std::ostream* out) { *out << c.what; }

class SoftStretchTest : public ::testing::TestWithParam<StretchCase> {};

// SDL's own stretch of all of `from`, cut to `part`.
std::vector<Uint32> stretchedBySdl(std::vector<Uint32>& source, const StretchCase& c) {
  std::vector<Uint32> whole(static_cast<std::size_t>(c.width) * c.height);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(source.data(), c.sourceWidth, c.sourceHeight, 32,
                                                         c.sourceWidth * 4, SDL_PIXELFORMAT_ABGR8888);
  SDL_Surface* to =
      SDL_CreateRGBSurfaceWithFormatFrom(whole.data(), c.width, c.height, 32, c.width * 4, SDL_PIXELFORMAT_ABGR8888);
  SDL_Rect rect = c.from;
  EXPECT_EQ(SDL_SoftStretchLinear(from, &rect, to, nullptr), 0) << SDL_GetError();
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  std::vector<Uint32> part;
  for (int y = c.part.y; y < c.part.y + c.part.h; ++y)
    for (int x = c.part.x; x < c.part.x + c.part.w; ++x)
      part.push_back(whole[static_cast<std::size_t>(y) * c.width + x]);
  return part;
}

TEST_P(SoftStretchTest, PartIsThePixelsOfSdlsWholeStretch) {
  const StretchCase& c = GetParam();
  std::vector<Uint32> source = speckled(c.sourceWidth, c.sourceHeight, 17);
  const std::vector<Uint32> expected = stretchedBySdl(source, c);
  // Rows of the part with a gap after each, which stays as it was.
  const int pitch = (c.part.w + 3) * 4;
  std::vector<Uint32> out(static_cast<std::size_t>(c.part.w + 3) * c.part.h, 0xDEADBEEFu);
  ASSERT_TRUE(softstretch::stretchPart(reinterpret_cast<const Uint8*>(source.data()), c.sourceWidth * 4, c.from,
                                       c.width, c.height, c.part, out.data(), pitch));
  int differing = 0, gapsTouched = 0;
  for (int y = 0; y < c.part.h; ++y) {
    for (int x = 0; x < c.part.w; ++x)
      differing +=
          out[static_cast<std::size_t>(y) * (c.part.w + 3) + x] != expected[static_cast<std::size_t>(y) * c.part.w + x];
    for (int x = c.part.w; x < c.part.w + 3; ++x)
      gapsTouched += out[static_cast<std::size_t>(y) * (c.part.w + 3) + x] != 0xDEADBEEFu;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(gapsTouched, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, SoftStretchTest,
    ::testing::Values(StretchCase{"grown, all of it", 9, 9, {0, 0, 9, 9}, 80, 30, {0, 0, 80, 30}},
                      StretchCase{"shrunk, all of it", 40, 30, {0, 0, 40, 30}, 23, 17, {0, 0, 23, 17}},
                      StretchCase{"a pixel short, the middle", 70, 90, {0, 0, 70, 90}, 69, 89, {10, 20, 40, 50}},
                      StretchCase{"grown, its first rows and columns", 5, 7, {0, 0, 5, 7}, 61, 43, {0, 0, 9, 11}},
                      StretchCase{"grown, its last rows and columns", 5, 7, {0, 0, 5, 7}, 61, 43, {50, 30, 11, 13}},
                      StretchCase{"a part of the source", 30, 20, {4, 3, 17, 11}, 50, 41, {7, 5, 30, 30}},
                      StretchCase{"two texels over many pixels", 2, 2, {0, 0, 2, 2}, 64, 64, {3, 60, 61, 4}},
                      StretchCase{"wide and flat", 300, 3, {0, 0, 300, 3}, 1187, 5, {100, 0, 900, 5}},
                      StretchCase{"one pixel", 12, 12, {0, 0, 12, 12}, 7, 9, {6, 8, 1, 1}}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return "case" + std::to_string(info.index); });

TEST(SoftStretchRefusals, LeavesToSdlWhatItCannotStretchAsSdlDoes) {
  std::vector<Uint32> source = speckled(8, 8, 3);
  std::vector<Uint32> out(64 * 64, 0x12345678u);
  const auto* pixels = reinterpret_cast<const Uint8*>(source.data());
  EXPECT_FALSE(softstretch::stretchPart(pixels, 32, {0, 0, 1, 8}, 20, 20, {0, 0, 20, 20}, out.data(), 80))
      << "one texel wide";
  EXPECT_FALSE(softstretch::stretchPart(pixels, 32, {0, 0, 8, 1}, 20, 20, {0, 0, 20, 20}, out.data(), 80))
      << "one texel high";
  EXPECT_FALSE(softstretch::stretchPart(pixels, 32, {0, 0, 8, 8}, 20, 20, {15, 0, 6, 20}, out.data(), 80))
      << "a part past the right";
  EXPECT_FALSE(softstretch::stretchPart(pixels, 32, {0, 0, 8, 8}, 20, 20, {0, -1, 20, 20}, out.data(), 80))
      << "a part above the top";
  EXPECT_FALSE(softstretch::stretchPart(pixels, 32, {0, 0, 8, 8}, 40000, 20, {0, 0, 20, 20}, out.data(), 80))
      << "past an int's steps";
  for (Uint32 p : out) ASSERT_EQ(p, 0x12345678u) << "nothing written";
}

}  // namespace
}  // namespace rps::sdltest
