#include "engine/sdl/SoftRotation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rps {
namespace {

constexpr double kPi = 3.14159265358979323846;  // M_PI, as SDL has it
constexpr int kHalf = 1 << 15;                  // half a pixel in 16.16 fixed point

// (x, y) turned by the angle of `sine` and `cosine` about `centre`.
void turn(double x, double y, double sine, double cosine, SDL_FPoint centre, double& outX, double& outY) {
  x -= centre.x;
  y -= centre.y;
  outX = cosine * x - sine * y + centre.x;
  outY = sine * x + cosine * y + centre.y;
}

// Four channels of a byte, in the order they lie in memory.
struct Texel {
  Uint8 c[4];
};

Texel texelAt(const SoftRotation::Picture& p, int x, int y) {
  Texel t{};
  std::memcpy(&t, p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch + static_cast<std::ptrdiff_t>(x) * 4, sizeof t);
  return t;
}

// Between the four texels from (x, y) on, `fractionX` and `fractionY` (16 bits) of the way, with
// SDL's roundings: each channel along the rows first, then down.
#if defined(__SSE2__)

// Each 16-bit lane of `d` (-255 to 255) times `fraction` (0 to 65535), shifted down 16 bits as a
// 32-bit product would be: the signed high half of the product with the fraction read as
// signed, put right by `d` where the fraction's top bit is set.
__m128i scaled(__m128i d, int fraction) {
  const __m128i f = _mm_set1_epi16(static_cast<short>(fraction));
  const __m128i high = fraction & 0x8000 ? d : _mm_setzero_si128();
  return _mm_add_epi16(_mm_mulhi_epi16(d, f), high);
}

template <bool flipX, bool flipY>
Uint32 between(const Uint8* pixels, int pitch, int x, int y, int fractionX, int fractionY) {
  const Uint8* at = pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * 4;
  const __m128i zero = _mm_setzero_si128();
  // Texels x and x + 1 of the row and of the row under it, a 16-bit lane a channel.
  __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
  __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + pitch)), zero);
  if constexpr (flipX) {
    upper = _mm_shuffle_epi32(upper, 0x4E);
    lower = _mm_shuffle_epi32(lower, 0x4E);
  }
  if constexpr (flipY) std::swap(upper, lower);
  // The first texels of both rows, and the second ones.
  const __m128i first = _mm_unpacklo_epi64(upper, lower), second = _mm_unpackhi_epi64(upper, lower);
  const __m128i along = _mm_add_epi16(first, scaled(_mm_sub_epi16(second, first), fractionX));
  const __m128i down = _mm_unpackhi_epi64(along, along);
  const __m128i mixed = _mm_add_epi16(along, scaled(_mm_sub_epi16(down, along), fractionY));
  return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
}

#else

Texel texelAt(const Uint8* pixels, int pitch, int x, int y) {
  Texel t{};
  std::memcpy(&t, pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * 4, sizeof t);
  return t;
}

template <bool flipX, bool flipY>
Uint32 between(const Uint8* pixels, int pitch, int x, int y, int fractionX, int fractionY) {
  Texel c00 = texelAt(pixels, pitch, x, y), c01 = texelAt(pixels, pitch, x + 1, y);
  Texel c10 = texelAt(pixels, pitch, x, y + 1), c11 = texelAt(pixels, pitch, x + 1, y + 1);
  if constexpr (flipX) {
    std::swap(c00, c01);
    std::swap(c10, c11);
  }
  if constexpr (flipY) {
    std::swap(c00, c10);
    std::swap(c01, c11);
  }
  Texel out{};
  for (int i = 0; i < 4; ++i) {
    const int top = ((((c01.c[i] - c00.c[i]) * fractionX) >> 16) + c00.c[i]) & 0xff;
    const int bottom = ((((c11.c[i] - c10.c[i]) * fractionX) >> 16) + c10.c[i]) & 0xff;
    out.c[i] = static_cast<Uint8>((((bottom - top) * fractionY) >> 16) + top);
  }
  Uint32 pixel = 0;
  std::memcpy(&pixel, &out, sizeof pixel);
  return pixel;
}

#endif

// A row of the smoothly turned picture (see SoftRotation::row), its flips fixed.
template <bool flipX, bool flipY>
std::pair<int, int> smoothRow(const SoftRotation::Picture& p, int sdx, int sdy, int stepX, int stepY, int first,
                              int end, Uint32* out) {
  const int lastX = p.width - 1, lastY = p.height - 1;
  int a = end, b = first;
  for (int x = first; x < end; ++x, sdx += stepX, sdy += stepY, ++out) {
    int dx = sdx >> 16, dy = sdy >> 16;
    if constexpr (flipX) dx = lastX - dx;
    if constexpr (flipY) dy = lastY - dy;
    if (dx > -1 && dy > -1 && dx < lastX && dy < lastY) {
      *out = between<flipX, flipY>(p.pixels, p.pitch, dx, dy, sdx & 0xffff, sdy & 0xffff);
      a = std::min(a, x);
      b = x + 1;
    } else {
      *out = 0;
    }
  }
  return a < b ? std::pair{a, b} : std::pair{first, first};
}

}  // namespace

std::optional<SoftRotation> SoftRotation::of(const Picture& picture, double angle, SDL_FPoint centre) {
  if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
  int quarters = static_cast<int>(angle / 90);
  if (quarters == angle / 90)
    quarters = (quarters % 4 + 4) % 4;
  else
    quarters = -1;
  const double radians = angle * (kPi / 180.0);
  const double sine = std::sin(radians), cosine = std::cos(radians);
  // The box around the corner texels' centres, turned.
  double x[4], y[4];
  turn(0.5, 0.5, sine, cosine, centre, x[0], y[0]);
  turn(picture.width - 0.5, 0.5, sine, cosine, centre, x[1], y[1]);
  turn(0.5, picture.height - 0.5, sine, cosine, centre, x[2], y[2]);
  turn(picture.width - 0.5, picture.height - 0.5, sine, cosine, centre, x[3], y[3]);
  const int minX = static_cast<int>(std::floor(std::min(std::min(x[0], x[1]), std::min(x[2], x[3]))));
  const int maxX = static_cast<int>(std::ceil(std::max(std::max(x[0], x[1]), std::max(x[2], x[3]))));
  const int minY = static_cast<int>(std::floor(std::min(std::min(y[0], y[1]), std::min(y[2], y[3]))));
  const int maxY = static_cast<int>(std::ceil(std::max(std::max(y[0], y[1]), std::max(y[2], y[3]))));
  SDL_Rect bounds{minX, minY, maxX - minX, maxY - minY};
  // A whole number of quarter turns keeps the box's corner and takes the picture's own sides.
  if (quarters >= 0) {
    bounds.w = quarters % 2 ? picture.height : picture.width;
    bounds.h = quarters % 2 ? picture.width : picture.height;
  }
  // Each pixel of the turned picture is sampled by turning it back.
  const double back = -sine * 65536.0, ahead = cosine * 65536.0;
  return SoftRotation(picture, bounds, static_cast<int>(back), static_cast<int>(ahead), centre, quarters);
}

// SDL copies the texels of a quarter turn one by one, stepping through the picture by a texel
// or a row each pixel and by a fixed step each row, from the corner its flips start at.
std::pair<int, int> SoftRotation::quarterRow(int y, int first, int end, Uint32* out) const {
  const Picture& p = picture_;
  const int pitch = p.flipY ? -p.pitch : p.pitch, texel = p.flipX ? -4 : 4;
  int alongRow = 0, nextRow = 0, signX = 1, signY = 1;
  switch (quarters_) {
    case 0:
      alongRow = texel;
      nextRow = pitch - p.width * alongRow;
      break;
    case 1:
      alongRow = -pitch;
      nextRow = texel - alongRow * p.height;
      signY = -1;
      break;
    case 2:
      alongRow = -texel;
      nextRow = -p.width * alongRow - pitch;
      signX = signY = -1;
      break;
    default:
      alongRow = pitch;
      nextRow = -alongRow * p.height - texel;
      signX = -1;
      break;
  }
  if (p.flipX) signX = -signX;
  if (p.flipY) signY = -signY;
  const Uint8* start = p.pixels + (signX < 0 ? static_cast<std::ptrdiff_t>(p.width - 1) * 4 : 0) +
                       (signY < 0 ? static_cast<std::ptrdiff_t>(p.height - 1) * p.pitch : 0);
  const Uint8* at = start +
                    static_cast<std::ptrdiff_t>(y) * (static_cast<std::ptrdiff_t>(bounds_.w) * alongRow + nextRow) +
                    static_cast<std::ptrdiff_t>(first) * alongRow;
  for (int x = first; x < end; ++x, at += alongRow) std::memcpy(out++, at, sizeof(Uint32));
  return first < end ? std::pair{first, end} : std::pair{first, first};
}

std::pair<int, int> SoftRotation::row(int y, int first, int end, Uint32* out) const {
  if (quarters_ >= 0) return quarterRow(y, first, end, out);
  const Picture& p = picture_;
  const int lastX = p.width - 1, lastY = p.height - 1;
  const int cx = static_cast<int>(centre_.x * 65536.0), cy = static_cast<int>(centre_.y * 65536.0);
  const double fromX = bounds_.x + 0 + 0.5 - centre_.x;
  const double fromY = bounds_.y + y + 0.5 - centre_.y;
  // SDL steps from the row's first column; a whole number of steps lands where its steps do.
  int sdx = static_cast<int>((cosine_ * fromX - sine_ * fromY) + cx - kHalf) + first * cosine_;
  int sdy = static_cast<int>((sine_ * fromX + cosine_ * fromY) + cy - kHalf) + first * sine_;
  if (p.smooth) {
    if (p.flipX)
      return p.flipY ? smoothRow<true, true>(p, sdx, sdy, cosine_, sine_, first, end, out)
                     : smoothRow<true, false>(p, sdx, sdy, cosine_, sine_, first, end, out);
    return p.flipY ? smoothRow<false, true>(p, sdx, sdy, cosine_, sine_, first, end, out)
                   : smoothRow<false, false>(p, sdx, sdy, cosine_, sine_, first, end, out);
  }
  int a = end, b = first;
  for (int x = first; x < end; ++x, sdx += cosine_, sdy += sine_, ++out) {
    const int dx = sdx >> 16, dy = sdy >> 16;
    const bool inside = static_cast<unsigned>(dx) < static_cast<unsigned>(p.width) &&
                        static_cast<unsigned>(dy) < static_cast<unsigned>(p.height);
    Texel texel{};
    if (inside) texel = texelAt(p, p.flipX ? lastX - dx : dx, p.flipY ? lastY - dy : dy);
    std::memcpy(out, &texel, sizeof texel);
    if (inside) {
      a = std::min(a, x);
      b = x + 1;
    }
  }
  return a < b ? std::pair{a, b} : std::pair{first, first};
}

}  // namespace rps
