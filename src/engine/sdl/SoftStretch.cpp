#include "engine/sdl/SoftStretch.h"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rps::softstretch {
namespace {

constexpr int kPrecision = 7;  // bits of the weights
constexpr int kOne = 1 << kPrecision;
constexpr int kLargestSide = 0x7FFF;  // SDL steps in 16.16 fixed point of an int

int fraction(int fixed) { return static_cast<int>(static_cast<Uint32>(fixed >> (16 - kPrecision)) & (kOne - 1)); }

// How SDL steps `stretched` pixels over `source` texels: the first pixel's centre in the source
// (16.16), the step, and the pixels at either end that lie before the first texel's centre or
// past the last but one texel.
struct Axis {
  int start = 0, step = 0, before = 0, after = 0;

  Axis(int source, int stretched) {
    step = static_cast<int>((static_cast<Uint32>(source) << 16) / static_cast<Uint32>(stretched));
    // The half pixel in the source, rounded as SDL rounds it.
    const int half = 1 << 15;
    const Sint64 low = static_cast<Sint64>(step) * (half & 0xFFFF);
    start = static_cast<int>((low + 0x8000) >> 16) - half;
    int at = start;
    for (int i = 0; i < stretched; ++i, at += step) {
      if (at < 0)
        ++before;
      else if (static_cast<int>(static_cast<Uint32>(at) >> 16) > source - 2)
        ++after;
    }
  }
};

// The two texels an axis reads for pixel i and the weight of the second (of kOne).
struct Sample {
  int index, weight;
};

Sample sampleAt(const Axis& axis, int source, int stretched, int i) {
  if (i < axis.before) return {0, 0};
  if (i > stretched - 1 - axis.after) return {source - 2, kOne};
  const int at = axis.start + i * axis.step;
  return {static_cast<int>(static_cast<Uint32>(at) >> 16), fraction(at)};
}

// SDL's rows' sample: a row past either end reads one source row twice.
struct RowSample {
  int index, weight;
  bool padded;
};

RowSample rowAt(const Axis& axis, int source, int stretched, int i) {
  const bool padded = i < axis.before || i > stretched - 1 - axis.after;
  if (padded) return {i < axis.before ? 0 : source - 1, 0, true};
  const int at = axis.start + i * axis.step;
  return {static_cast<int>(static_cast<Uint32>(at) >> 16), fraction(at), false};
}

// Each channel between the texels x and x + 1 of two rows: down by `down` (of kOne) from the
// upper row to the lower, then across by `across`, rounded down once at the end, as SDL's SSE2
// and NEON routines do (its C routine, which rounds down after each step, is not built for
// these processors).
#if defined(__SSE2__)

// SDL's own steps: 16-bit products down, then pairs of them multiplied and added across.
Uint32 between(const Uint8* upper, const Uint8* lower, int x, __m128i upperWeight, __m128i lowerWeight, int across) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + static_cast<std::ptrdiff_t>(x) * 4));
  const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + static_cast<std::ptrdiff_t>(x) * 4));
  const __m128i column = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), upperWeight),
                                       _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), lowerWeight));
  // Each channel of the left texel beside the same channel of the right one.
  const __m128i sideBySide = _mm_unpacklo_epi16(column, _mm_unpackhi_epi64(column, column));
  const auto right = static_cast<short>(across), left = static_cast<short>(kOne - across);
  const __m128i mixed = _mm_madd_epi16(sideBySide, _mm_set_epi16(right, left, right, left, right, left, right, left));
  const __m128i narrow = _mm_packs_epi32(_mm_srli_epi32(mixed, 2 * kPrecision), zero);
  return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(narrow, zero)));
}

struct RowWeights {
  __m128i upper, lower;
  explicit RowWeights(int down)
      : upper(_mm_set1_epi16(static_cast<short>(kOne - down))), lower(_mm_set1_epi16(static_cast<short>(down))) {}
};

Uint32 between(const Uint8* upper, const Uint8* lower, int x, const RowWeights& w, int across) {
  return between(upper, lower, x, w.upper, w.lower, across);
}

#else

// Two texels side by side, a 16-bit lane a channel; four channels of 32 bits.
using TexelPair = Uint16 __attribute__((vector_size(16)));
using Channels = Uint32 __attribute__((vector_size(16)));
using PairBytes = Uint8 __attribute__((vector_size(8)));
using PixelBytes = Uint8 __attribute__((vector_size(4)));

TexelPair pairAt(const Uint8* row, int x) {
  PairBytes bytes;
  std::memcpy(&bytes, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof bytes);
  return __builtin_convertvector(bytes, TexelPair);
}

struct RowWeights {
  Uint16 upper, lower;
  explicit RowWeights(int down) : upper(static_cast<Uint16>(kOne - down)), lower(static_cast<Uint16>(down)) {}
};

Uint32 between(const Uint8* upper, const Uint8* lower, int x, const RowWeights& w, int across) {
  const TexelPair column = pairAt(upper, x) * w.upper + pairAt(lower, x) * w.lower;
  const Channels left = __builtin_convertvector(__builtin_shufflevector(column, column, 0, 1, 2, 3), Channels);
  const Channels right = __builtin_convertvector(__builtin_shufflevector(column, column, 4, 5, 6, 7), Channels);
  const Channels mixed =
      (left * static_cast<Uint32>(kOne - across) + right * static_cast<Uint32>(across)) >> (2 * kPrecision);
  const PixelBytes pixel = __builtin_convertvector(mixed, PixelBytes);
  Uint32 out = 0;
  std::memcpy(&out, &pixel, sizeof out);
  return out;
}

#endif

}  // namespace

bool stretchPart(const Uint8* pixels, int pitch, const SDL_Rect& from, int width, int height, const SDL_Rect& part,
                 Uint32* out, int outPitch) {
  if (from.w < 2 || from.h < 2 || width <= 0 || height <= 0 || from.w > kLargestSide || from.h > kLargestSide ||
      width > kLargestSide || height > kLargestSide || part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 ||
      part.x + part.w > width || part.y + part.h > height)
    return false;
  const Axis across(from.w, width), down(from.h, height);
  const Uint8* source = pixels + static_cast<std::ptrdiff_t>(from.y) * pitch + static_cast<std::ptrdiff_t>(from.x) * 4;
  std::vector<Sample> columns(static_cast<std::size_t>(part.w));
  for (int x = 0; x < part.w; ++x) columns[x] = sampleAt(across, from.w, width, part.x + x);
  for (int y = part.y; y < part.y + part.h; ++y) {
    const RowSample r = rowAt(down, from.h, height, y);
    const Uint8* upper = source + static_cast<std::ptrdiff_t>(r.index) * pitch;
    const Uint8* lower = r.padded ? upper : upper + pitch;
    auto* target =
        reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(out) + static_cast<std::ptrdiff_t>(y - part.y) * outPitch);
    const RowWeights weights(r.weight);
    for (int x = 0; x < part.w; ++x) target[x] = between(upper, lower, columns[x].index, weights, columns[x].weight);
  }
  return true;
}

}  // namespace rps::softstretch
