#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "SdlTestSupport.h"

namespace rps::sdltest {
namespace {

// A picture is copied instead of blended only when no pixel lets anything through.
struct SeeThrough {
  const char* name;
  std::optional<int> pixel;  // which pixel is not opaque, counted from the first; none: all are
  unsigned alpha;
  friend void PrintTo(const SeeThrough& c, std::ostream* os) { *os << c.name; }
};

class OpaquePictureTest : public HeadlessScreen, public ::testing::WithParamInterface<SeeThrough> {};

TEST_P(OpaquePictureTest, IsOpaqueOnlyWhenEveryPixelIs) {
  constexpr int kWide = 37, kHigh = 5;  // rows longer than a vector step, with a remainder
  std::vector<unsigned> pixels(kWide * kHigh, 0x102030FFu);
  if (GetParam().pixel) pixels[static_cast<std::size_t>(*GetParam().pixel)] = 0x10203000u | GetParam().alpha;
  TextureRef texture = device().createTexture(kWide, kHigh, pixels.data(), false);
  ASSERT_TRUE(texture);
  EXPECT_EQ(device().opaque(*texture), !GetParam().pixel.has_value());
}

INSTANTIATE_TEST_SUITE_P(Pixels, OpaquePictureTest,
                         ::testing::Values(SeeThrough{"None", std::nullopt, 0xFF}, SeeThrough{"First", 0, 0xFE},
                                           SeeThrough{"Last", 37 * 5 - 1, 0xFE},
                                           SeeThrough{"RemainderOfARow", 2 * 37 + 36, 0x00},
                                           SeeThrough{"Middle", 2 * 37 + 18, 0x80}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rps::sdltest
