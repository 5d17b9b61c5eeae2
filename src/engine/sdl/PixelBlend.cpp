#include "engine/sdl/PixelBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace rps::pixelblend {

#if defined(__SSE2__)

// SDL's MMX routine: each channel is (source x alpha) / 256 + (target x (255 - alpha)) / 256,
// each quotient rounded down, the alpha channel's source term taking 255 for alpha.
Uint32 blendOne(Uint32 source, Uint32 target) {
  const Uint32 alpha = source >> 24;
  if (alpha == 0) return target;
  if (alpha == 0xFF) return source;
  const Uint32 rest = alpha ^ 0xFF;
  Uint32 out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const Uint32 from = (source >> shift) & 0xFF, under = (target >> shift) & 0xFF;
    out |= (((from * alpha) >> 8) + ((under * rest) >> 8)) << shift;
  }
  return out | (((alpha * 0xFF) >> 8) + (((target >> 24) * rest) >> 8)) << 24;
}

namespace {

// Two pixels widened to 16 bits a channel, blended by their alphas (a per channel, the alpha
// lane holding 255) and rests (255 - alpha per channel).
__m128i blendWide(__m128i source, __m128i target, __m128i alphas, __m128i rests) {
  const __m128i from = _mm_srli_epi16(_mm_mullo_epi16(source, alphas), 8);
  const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(target, rests), 8);
  return _mm_add_epi16(from, under);
}

__m128i select(__m128i mask, __m128i whenSet, __m128i otherwise) {
  return _mm_or_si128(_mm_and_si128(mask, whenSet), _mm_andnot_si128(mask, otherwise));
}

}  // namespace

void blendRow(const Uint32* source, Uint32* target, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i alphaLanes = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(0xFF);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i alpha = _mm_and_si128(s, alphaBits);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i solid = _mm_cmpeq_epi32(alpha, alphaBits);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    auto* out = reinterpret_cast<__m128i*>(target + i);
    if (_mm_movemask_epi8(solid) == 0xFFFF) {
      _mm_storeu_si128(out, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(out);
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i pairs = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // each pixel's alpha in both its words
    const __m128i low = _mm_unpacklo_epi32(pairs, pairs), high = _mm_unpackhi_epi32(pairs, pairs);
    const __m128i blendedLow = blendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero),
                                         _mm_or_si128(low, alphaLanes), _mm_xor_si128(low, full));
    const __m128i blendedHigh = blendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero),
                                          _mm_or_si128(high, alphaLanes), _mm_xor_si128(high, full));
    const __m128i blended = _mm_packus_epi16(blendedLow, blendedHigh);
    _mm_storeu_si128(out, select(clear, d, select(solid, s, blended)));
  }
  for (; i < count; ++i) target[i] = blendOne(source[i], target[i]);
}

// By the MMX routine's rounding each channel is (colour x alpha) / 256, the same for every
// pixel, plus (target x (255 - alpha)) / 256.
void blendUniformRow(Uint32 colour, Uint32* target, int count) {
  const Uint32 alpha = colour >> 24;
  if (alpha == 0) return;
  if (alpha == 0xFF) {
    std::fill(target, target + count, colour);
    return;
  }
  auto own = [&](int shift) { return static_cast<short>((((colour >> shift) & 0xFF) * alpha) >> 8); };
  const auto ownAlpha = static_cast<short>((alpha * 0xFF) >> 8);
  const __m128i fromColour = _mm_set_epi16(ownAlpha, own(16), own(8), own(0), ownAlpha, own(16), own(8), own(0));
  const __m128i rest = _mm_set1_epi16(static_cast<short>(alpha ^ 0xFF));
  const __m128i zero = _mm_setzero_si128();
  auto under = [&](__m128i wide) { return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(wide, rest), 8), fromColour); };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(target + i);
    const __m128i d = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_packus_epi16(under(_mm_unpacklo_epi8(d, zero)), under(_mm_unpackhi_epi8(d, zero))));
  }
  for (; i < count; ++i) target[i] = blendOne(colour, target[i]);
}

#else

// SDL's C routine: target + (source - target) x alpha / 256 in 32-bit arithmetic, red and blue
// side by side, green alone; alpha + target alpha x (255 - alpha) / 256 for the alpha channel.
Uint32 blendOne(Uint32 source, Uint32 target) {
  const Uint32 alpha = source >> 24;
  if (alpha == 0) return target;
  if (alpha == 0xFF) return source;
  Uint32 redBlue = target & 0xFF00FF;
  redBlue = (redBlue + (((source & 0xFF00FF) - redBlue) * alpha >> 8)) & 0xFF00FF;
  Uint32 green = target & 0xFF00;
  green = (green + (((source & 0xFF00) - green) * alpha >> 8)) & 0xFF00;
  const Uint32 alphaOut = alpha + ((target >> 24) * (alpha ^ 0xFF) >> 8);
  return redBlue | green | alphaOut << 24;
}

#if defined(__aarch64__)

void blendRow(const Uint32* source, Uint32* target, int count) {
  const uint32x4_t redBlueMask = vdupq_n_u32(0xFF00FF), greenMask = vdupq_n_u32(0xFF00);
  const uint32x4_t full = vdupq_n_u32(0xFF), zero = vdupq_n_u32(0);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const uint32x4_t s = vld1q_u32(source + i);
    const uint32x4_t alpha = vshrq_n_u32(s, 24);
    const uint32x4_t clear = vceqq_u32(alpha, zero), solid = vceqq_u32(alpha, full);
    if (vminvq_u32(clear) != 0) continue;
    if (vminvq_u32(solid) != 0) {
      vst1q_u32(target + i, s);
      continue;
    }
    const uint32x4_t d = vld1q_u32(target + i);
    uint32x4_t redBlue = vandq_u32(d, redBlueMask);
    redBlue =
        vandq_u32(vaddq_u32(redBlue, vshrq_n_u32(vmulq_u32(vsubq_u32(vandq_u32(s, redBlueMask), redBlue), alpha), 8)),
                  redBlueMask);
    uint32x4_t green = vandq_u32(d, greenMask);
    green = vandq_u32(vaddq_u32(green, vshrq_n_u32(vmulq_u32(vsubq_u32(vandq_u32(s, greenMask), green), alpha), 8)),
                      greenMask);
    const uint32x4_t alphaOut = vaddq_u32(alpha, vshrq_n_u32(vmulq_u32(vshrq_n_u32(d, 24), veorq_u32(alpha, full)), 8));
    const uint32x4_t blended = vorrq_u32(vorrq_u32(redBlue, green), vshlq_n_u32(alphaOut, 24));
    vst1q_u32(target + i, vbslq_u32(clear, d, vbslq_u32(solid, s, blended)));
  }
  for (; i < count; ++i) target[i] = blendOne(source[i], target[i]);
}

#else

void blendRow(const Uint32* source, Uint32* target, int count) {
  for (int i = 0; i < count; ++i) target[i] = blendOne(source[i], target[i]);
}

#endif

// The C routine's differences do not part into the colour's share and the target's: the colour
// is blended from a row of it, a short one on the stack.
void blendUniformRow(Uint32 colour, Uint32* target, int count) {
  constexpr int kRow = 64;
  Uint32 row[kRow];
  std::fill(row, row + kRow, colour);
  for (int i = 0; i < count; i += kRow) blendRow(row, target + i, std::min(kRow, count - i));
}

#endif

namespace {

// Two pixels, a 16-bit lane a channel; the compiler gives the vector steps of the processor.
using PixelPair = Uint8 __attribute__((vector_size(8)));
using WidePair = Uint16 __attribute__((vector_size(16)));

// x / 255 rounded down, for x up to 255 x 255.
WidePair dividedBy255(WidePair x) { return (x + 1 + (x >> 8)) >> 8; }

WidePair widened(const Uint32* pixels) {
  PixelPair pair;
  std::memcpy(&pair, pixels, sizeof pair);
  return __builtin_convertvector(pair, WidePair);
}

// Blends two pixels; `tint` holds one pixel's modulation twice, `alphaLane` the lane of alpha.
template <int alphaLane>
WidePair blendTinted(WidePair source, WidePair target, WidePair tint) {
  const WidePair full = {255, 255, 255, 255, 255, 255, 255, 255};
  const WidePair s = dividedBy255(source * tint);
  const WidePair alpha = __builtin_shufflevector(s, s, alphaLane, alphaLane, alphaLane, alphaLane, alphaLane + 4,
                                                 alphaLane + 4, alphaLane + 4, alphaLane + 4);
  // The colours are multiplied by the alpha; the alpha channel stays the modulated alpha.
  WidePair byAlpha = alpha;
  byAlpha[alphaLane] = byAlpha[alphaLane + 4] = 255;
  return dividedBy255(s * byAlpha) + dividedBy255((full - alpha) * target);
}

void store(Uint32* pixels, WidePair pair) {
  const PixelPair narrow = __builtin_convertvector(pair, PixelPair);
  std::memcpy(pixels, &narrow, sizeof narrow);
}

}  // namespace

void blendTintedRow(const Uint32* source, Uint32* target, int count, Uint32 tint) {
  const Uint32 twice[2] = {tint, tint};
  const WidePair modulation = widened(twice);
  constexpr int kAlphaLane = 3;  // the top byte of a little-endian pixel
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels' alpha is their last byte");
  int i = 0;
  for (; i + 2 <= count; i += 2)
    store(target + i, blendTinted<kAlphaLane>(widened(source + i), widened(target + i), modulation));
  if (i < count) {
    const Uint32 last[2] = {source[i], 0}, under[2] = {target[i], 0};
    Uint32 out[2];
    store(out, blendTinted<kAlphaLane>(widened(last), widened(under), modulation));
    target[i] = out[0];
  }
}

}  // namespace rps::pixelblend
