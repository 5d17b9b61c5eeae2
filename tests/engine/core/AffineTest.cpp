#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

#include "platform/Affine.h"

namespace rps {
namespace {

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

// The transform as the sine and cosine give it, for every angle: the unturned short cut must
// give the same bits, signs of zero included, or pictures and positions would move.
Affine turnedByFormula(Vec2 t, float degrees, Vec2 s) {
  float r = degToRad(degrees);
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

struct TrsCase {
  float degrees;
  Vec2 scale;
  friend void PrintTo(const TrsCase& c, std::ostream* os) {
    *os << c.degrees << " degrees, scale " << c.scale.x << " x " << c.scale.y;
  }
};

class AffineTrsTest : public ::testing::TestWithParam<TrsCase> {};

TEST_P(AffineTrsTest, MatchesTheSineAndCosineBitForBit) {
  const TrsCase c = GetParam();
  const Vec2 t{12.5f, -3.25f};
  Affine got = Affine::trs(t, c.degrees, c.scale);
  Affine want = turnedByFormula(t, c.degrees, c.scale);
  EXPECT_EQ(bitsOf(got.a), bitsOf(want.a));
  EXPECT_EQ(bitsOf(got.b), bitsOf(want.b));
  EXPECT_EQ(bitsOf(got.c), bitsOf(want.c));
  EXPECT_EQ(bitsOf(got.d), bitsOf(want.d));
  EXPECT_EQ(bitsOf(got.tx), bitsOf(want.tx));
  EXPECT_EQ(bitsOf(got.ty), bitsOf(want.ty));
}

INSTANTIATE_TEST_SUITE_P(Angles, AffineTrsTest,
                         ::testing::Values(TrsCase{0.0f, {1, 1}}, TrsCase{-0.0f, {1, 1}}, TrsCase{0.0f, {-1, 2}},
                                           TrsCase{-0.0f, {2, -0.5f}}, TrsCase{90.0f, {1, 1}},
                                           TrsCase{-37.5f, {1.5f, -1}}, TrsCase{180.0f, {-1, -1}},
                                           TrsCase{1e-30f, {1, 1}}));

}  // namespace
}  // namespace rps
