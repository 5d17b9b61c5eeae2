/*
 * Turns rows of RGBA pixels into a QOI byte stream and writes that to a file. save checks the
 * surface and hands its pixels to encode, which walks them in row order and picks for each a run,
 * a table index, a difference or the full colour. The previous pixel, the table and the run length
 * must change in step with what a decoder rebuilds from the bytes, so the order of the updates
 * matters.
 */
#include "QoiWriter.h"

#include <SDL.h>

#include <array>
#include <fstream>

namespace rps::qoi {
namespace {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

constexpr std::uint8_t kOpIndex = 0x00;
constexpr std::uint8_t kOpDiff = 0x40;
constexpr std::uint8_t kOpLuma = 0x80;
constexpr std::uint8_t kOpRun = 0xc0;
constexpr std::uint8_t kOpRgb = 0xfe;
constexpr std::uint8_t kOpRgba = 0xff;
// A run is stored less one in six bits; 63 or 64 would give 0xfe or 0xff, the tags of the full
// colours.
constexpr int kLongestRun = 62;

// The sum is taken in int and does not wrap at 256; decoders compute the same slot.
int slotOf(Pixel p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A pixel of the same alpha as the one before, as the smallest difference that holds it.
void putColourChange(std::vector<std::uint8_t>& out, Pixel p, Pixel before) {
  // Differences wrap around, as the decoder adds them modulo 256.
  const int dr = static_cast<std::int8_t>(p.r - before.r);
  const int dg = static_cast<std::int8_t>(p.g - before.g);
  const int db = static_cast<std::int8_t>(p.b - before.b);
  const int drg = dr - dg;
  const int dbg = db - dg;
  if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
    // Each step is stored plus 2 in two bits: 1, 0, -1 gives 0x40 | 3 << 4 | 2 << 2 | 1 = 0x79.
    out.push_back(static_cast<std::uint8_t>(kOpDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
  } else if (drg >= -8 && drg <= 7 && dg >= -32 && dg <= 31 && dbg >= -8 && dbg <= 7) {
    // Green carries the step and red and blue their distance from it: 20 for all three gives 0xb4,
    // 0x88.
    out.push_back(static_cast<std::uint8_t>(kOpLuma | (dg + 32)));
    out.push_back(static_cast<std::uint8_t>((drg + 8) << 4 | (dbg + 8)));
  } else {
    out.insert(out.end(), {kOpRgb, p.r, p.g, p.b});
  }
}

}  // namespace

std::vector<std::uint8_t> encode(const std::uint8_t* rgba, int width, int height, int pitch) {
  std::vector<std::uint8_t> out{'q', 'o', 'i', 'f'};
  putBigEndian(out, static_cast<std::uint32_t>(width));
  putBigEndian(out, static_cast<std::uint32_t>(height));
  out.push_back(4);  // channels: RGBA
  out.push_back(0);  // sRGB with linear alpha
  std::array<Pixel, 64> seen{};
  // Decoders start from this opaque black, so a picture that begins with it begins with a run.
  Pixel before{0, 0, 0, 255};
  int run = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < width; ++x) {
      const Pixel p{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
      const bool last = y == height - 1 && x == width - 1;
      if (p == before) {
        // The last pixel also closes the run, as no later pixel would write it.
        if (++run == kLongestRun || last) {
          out.push_back(static_cast<std::uint8_t>(kOpRun | (run - 1)));
          run = 0;
        }
        continue;
      }
      // The waiting run belongs before this pixel in the stream.
      if (run > 0) {
        out.push_back(static_cast<std::uint8_t>(kOpRun | (run - 1)));
        run = 0;
      }
      const int slot = slotOf(p);
      if (seen[slot] == p) {
        out.push_back(static_cast<std::uint8_t>(kOpIndex | slot));
      } else {
        seen[slot] = p;
        // The difference ops and the RGB op carry no alpha; the decoder keeps the previous one.
        if (p.a == before.a)
          putColourChange(out, p, before);
        else
          out.insert(out.end(), {kOpRgba, p.r, p.g, p.b, p.a});
      }
      before = p;
    }
  }
  // The fixed eight bytes that end a QOI stream.
  out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
  return out;
}

bool save(const SDL_Surface* surface, const std::string& path) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return false;
  const std::vector<std::uint8_t> bytes =
      encode(static_cast<const std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing brings out a late write error; a failed open or write shows here too.
  return static_cast<bool>(file.flush());
}

}  // namespace rps::qoi
