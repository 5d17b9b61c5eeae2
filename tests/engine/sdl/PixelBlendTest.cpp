/*
 * Blends rows of 32-bit pixels with the pixelblend functions and demands the very bits that SDL's
 * software blit gives for the same source and target. Inputs come from a seeded generator or from
 * tables that run through every alpha; SDL works on one copy of the target, the row functions on
 * another, and rowsOf flattens both for comparison. One-colour rows are held against blendRow
 * instead, so their agreement with SDL rests on the plain tests. The plain and one-colour tests
 * skip where kAvailable is false.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

#include "engine/sdl/PixelBlend.h"

namespace rps {
namespace {

// Plain pointers that free nothing: whoever receives the pair has to free both surfaces.
struct Surfaces {
  SDL_Surface* source;
  SDL_Surface* target;
};

// A source whose pixels are transparent, opaque or in between in runs of every length up to
// a few vector steps, over a target of random pixels.
Surfaces randomPair(Uint32 format, int width, int height, unsigned seed) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  // A given seed yields the same sequence each time, so two calls with equal arguments build equal
  // pairs. expectBlendLikeSdl depends on this.
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    // The pitch is in bytes and may be more than four times the width, so the step is taken on a
    // byte pointer before the cast.
    auto* from = reinterpret_cast<Uint32*>(static_cast<Uint8*>(source->pixels) + y * source->pitch);
    auto* under = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
    int run = 0;
    Uint32 kind = 0;
    for (int x = 0; x < width; ++x, --run) {
      // The run starts at 0, so the first pixel of a row draws a length from 1 to 9 and a kind: 0
      // is transparent, 1 opaque, and 2 keeps the random alpha.
      if (run <= 0) {
        run = 1 + static_cast<int>(random() % 9);
        kind = random() % 3;
      }
      Uint32 pixel = random();
      // Alpha is taken to be the top byte, as it is in both formats used here; the random colour
      // under a zero alpha stays.
      if (kind == 0) pixel &= 0x00FFFFFF;
      if (kind == 1) pixel |= 0xFF000000;
      from[x] = pixel;
      under[x] = random();
    }
  }
  return {source, target};
}

std::vector<Uint32> rowsOf(const SDL_Surface* surface) {
  std::vector<Uint32> out;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    // Only the visible width is copied, so padding at the end of a row cannot cause a difference.
    out.insert(out.end(), row, row + surface->w);
  }
  return out;
}

// SDL's software blit of the whole source over the target, against the rows blended here.
void expectBlendLikeSdl(Uint32 format, int width, int height, unsigned seed) {
  Surfaces ours = randomPair(format, width, height, seed);
  // The same seed gives SDL the same pixels, while each side writes to a target of its own.
  Surfaces sdls = randomPair(format, width, height, seed);
  ASSERT_TRUE(ours.source && ours.target && sdls.source && sdls.target) << SDL_GetError();
  SDL_SetSurfaceBlendMode(sdls.source, SDL_BLENDMODE_BLEND);
  ASSERT_EQ(SDL_BlitSurface(sdls.source, nullptr, sdls.target, nullptr), 0) << SDL_GetError();
  for (int y = 0; y < height; ++y) {
    const auto* from =
        reinterpret_cast<const Uint32*>(static_cast<Uint8*>(ours.source->pixels) + y * ours.source->pitch);
    auto* under = reinterpret_cast<Uint32*>(static_cast<Uint8*>(ours.target->pixels) + y * ours.target->pitch);
    pixelblend::blendRow(from, under, width);
  }
  const std::vector<Uint32> expected = rowsOf(sdls.target), actual = rowsOf(ours.target);
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(actual[i], expected[i]) << SDL_GetPixelFormatName(format) << " " << width << "x" << height << " pixel "
                                      << i % width << ", " << i / width << std::hex << " source "
                                      << rowsOf(ours.source)[i];
  for (SDL_Surface* s : {ours.source, ours.target, sdls.source, sdls.target}) SDL_FreeSurface(s);
}

class PixelBlendTest : public ::testing::TestWithParam<Uint32> {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running.
    if (!pixelblend::kAvailable) GTEST_SKIP() << "SDL blends by its own routine on this processor";
  }
};

TEST_P(PixelBlendTest, EveryRowLengthBlendsAsSdlDoes) {
  // The seed moves with the width, from 101 to 119, so the widths do not share one pixel sequence.
  for (int width = 1; width <= 19; ++width) expectBlendLikeSdl(GetParam(), width, 5, 100u + width);
}

// 257 is one more than a multiple of 256, so whole vector steps of 4, 8 or 16 pixels leave a
// single pixel at the end of a row.
TEST_P(PixelBlendTest, AScreenOfPixelsBlendsAsSdlDoes) { expectBlendLikeSdl(GetParam(), 257, 129, 7); }

TEST_P(PixelBlendTest, EveryAlphaOverEveryTargetChannelBlendsAsSdlDoes) {
  // Every source alpha (rows) against every target value in each channel (columns), for one
  // source colour of each kind: the roundings differ at the edges of these ranges.
  for (Uint32 colour : {0x000000u, 0xFFFFFFu, 0x80FF01u, 0x01807Fu}) {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, GetParam());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, GetParam());
    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, GetParam());
    ASSERT_TRUE(source && target && expected);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const auto ux = static_cast<Uint32>(x);
        // Rows are 256 pixels of four bytes and need no padding, so y * 256 finds the row. Row 128
        // of the white source holds 0x80FFFFFF.
        static_cast<Uint32*>(source->pixels)[y * 256 + x] = static_cast<Uint32>(y) << 24 | colour;
        // One channel falls while the others rise: column 10 holds 0x0A0AF50A.
        static_cast<Uint32*>(target->pixels)[y * 256 + x] = ux << 24 | ux << 16 | (255 - ux) << 8 | ux;
      }
    // With blending off this blit copies the target, alpha included; with it on, the target would
    // be mixed into the empty surface. The copy has to be made before blendRow overwrites the
    // target below.
    SDL_SetSurfaceBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(target, nullptr, expected, nullptr);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(source, nullptr, expected, nullptr);
    for (int y = 0; y < 256; ++y)
      pixelblend::blendRow(static_cast<Uint32*>(source->pixels) + y * 256,
                           static_cast<Uint32*>(target->pixels) + y * 256, 256);
    EXPECT_EQ(rowsOf(target), rowsOf(expected)) << std::hex << "colour " << colour;
    for (SDL_Surface* s : {source, target, expected}) SDL_FreeSurface(s);
  }
}

// A row of one colour blends as a row of that colour's pixels does (which blends as SDL does,
// above): every alpha, colours at the roundings' edges, every length of the vector steps.
TEST(PixelBlendUniform, ARowOfOneColourBlendsAsThatManyPixelsOfItDo) {
  if (!pixelblend::kAvailable) GTEST_SKIP() << "SDL blends by its own routine on this processor";
  std::mt19937 random(3);
  for (Uint32 colour : {0x000000u, 0xFFFFFFu, 0x80FF01u, 0x01807Fu, 0x4D3217u})
    for (Uint32 alpha = 0; alpha < 256; ++alpha)
      for (int length : {1, 2, 3, 4, 5, 7, 8, 9, 13, 16, 19, 256}) {
        const Uint32 pixel = alpha << 24 | colour;
        std::vector<Uint32> targets(static_cast<std::size_t>(length));
        for (Uint32& t : targets) t = random();
        // Both routines write over their target, so each gets its own copy of the same random
        // pixels.
        std::vector<Uint32> expected = targets;
        const std::vector<Uint32> row(targets.size(), pixel);
        pixelblend::blendRow(row.data(), expected.data(), length);
        pixelblend::blendUniformRow(pixel, targets.data(), length);
        ASSERT_EQ(targets, expected) << std::hex << "pixel " << pixel << std::dec << " length " << length;
      }
}

// Both formats keep alpha in the top byte, which the masks and shifts above rely on; they differ
// in where red and blue lie.
INSTANTIATE_TEST_SUITE_P(AlphaOnTop, PixelBlendTest,
                         ::testing::Values(SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888),
                         [](const ::testing::TestParamInfo<Uint32>& info) {
                           return info.param == SDL_PIXELFORMAT_ABGR8888 ? std::string("ABGR8888")
                                                                         : std::string("ARGB8888");
                         });

// Factors for the source's channels, where 255 leaves a channel as it is.
struct Tint {
  Uint8 r, g, b, a;
};

// GoogleTest finds this by its name and shows the tint when a test fails. The int conversions
// matter, since a Uint8 would print as a character.
void PrintTo(const Tint& t, std::ostream* out) {
  *out << "tint " << int{t.r} << "," << int{t.g} << "," << int{t.b} << "," << int{t.a};
}

// The tint as a pixel of the surface's format.
Uint32 tintPixel(const SDL_Surface* surface, const Tint& t) {
  const SDL_PixelFormat& f = *surface->format;
  // The shifts come from the format, so the tint lines up with the source's channels. In ABGR8888
  // the tint 200, 100, 50, 90 becomes 0x5A3264C8.
  return Uint32{t.r} << f.Rshift | Uint32{t.g} << f.Gshift | Uint32{t.b} << f.Bshift | Uint32{t.a} << f.Ashift;
}

class TintedBlendTest : public ::testing::TestWithParam<Tint> {
 protected:
  // SDL's blit of the whole source over the target with the tint, against the rows blended here.
  static void expectTintedLikeSdl(SDL_Surface* source, SDL_Surface* target, const Tint& t) {
    // Converting to the same format makes a copy, taken while the target is still untouched.
    SDL_Surface* expected = SDL_ConvertSurface(target, target->format, 0);
    ASSERT_TRUE(expected) << SDL_GetError();
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    // The modulation is kept on the surface and applied by SDL's blit; the stored pixels do not
    // change, so blendTintedRow reads the untinted source and gets the tint as an argument.
    SDL_SetSurfaceColorMod(source, t.r, t.g, t.b);
    SDL_SetSurfaceAlphaMod(source, t.a);
    ASSERT_EQ(SDL_BlitSurface(source, nullptr, expected, nullptr), 0) << SDL_GetError();
    for (int y = 0; y < source->h; ++y)
      pixelblend::blendTintedRow(
          reinterpret_cast<const Uint32*>(static_cast<Uint8*>(source->pixels) + y * source->pitch),
          reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch), source->w,
          tintPixel(source, t));
    const std::vector<Uint32> want = rowsOf(expected), got = rowsOf(target);
    for (std::size_t i = 0; i < want.size(); ++i)
      ASSERT_EQ(got[i], want[i]) << source->w << "x" << source->h << " pixel " << i % source->w << ", " << i / source->w
                                 << std::hex << " source " << rowsOf(source)[i];
    SDL_FreeSurface(expected);
  }
};

TEST_P(TintedBlendTest, EveryRowLengthBlendsAsSdlDoes) {
  for (int width = 1; width <= 9; ++width) {
    Surfaces s = randomPair(SDL_PIXELFORMAT_ABGR8888, width, 4, 300u + width);
    ASSERT_TRUE(s.source && s.target);
    expectTintedLikeSdl(s.source, s.target, GetParam());
    SDL_FreeSurface(s.source);
    SDL_FreeSurface(s.target);
  }
}

TEST_P(TintedBlendTest, EveryAlphaOverEveryTargetValueBlendsAsSdlDoes) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_TRUE(source && target);
  for (Uint32 y = 0; y < 256; ++y)
    for (Uint32 x = 0; x < 256; ++x) {
      // Alpha follows the row. The exclusive or only reorders the columns, so that channel still
      // takes all 256 values in a row but out of step with the lowest one: row 16, column 3 holds
      // 0x1059EF03.
      static_cast<Uint32*>(source->pixels)[y * 256 + x] = y << 24 | (x ^ 0x5A) << 16 | (255 - y) << 8 | x;
      static_cast<Uint32*>(target->pixels)[y * 256 + x] = x << 24 | x << 16 | (255 - x) << 8 | y;
    }
  expectTintedLikeSdl(source, target, GetParam());
  SDL_FreeSurface(source);
  SDL_FreeSurface(target);
}

// The white tints vary alpha alone, the next two colour alone, and the last one both together.
INSTANTIATE_TEST_SUITE_P(Modulations, TintedBlendTest,
                         ::testing::Values(Tint{255, 255, 255, 0}, Tint{255, 255, 255, 1}, Tint{255, 255, 255, 127},
                                           Tint{255, 255, 255, 159}, Tint{255, 255, 255, 254}, Tint{128, 64, 250, 255},
                                           Tint{0, 255, 1, 255}, Tint{200, 100, 50, 90}));

TEST(PixelBlendOne, TransparentKeepsTheTargetAndOpaqueReplacesIt) {
  // The source is white under a zero alpha, so colour leaking through would show. In the opaque
  // case the target's alpha is replaced as well.
  EXPECT_EQ(pixelblend::blendOne(0x00FFFFFFu, 0x12345678u), 0x12345678u);
  EXPECT_EQ(pixelblend::blendOne(0xFF010203u, 0x12345678u), 0xFF010203u);
}

}  // namespace
}  // namespace rps
