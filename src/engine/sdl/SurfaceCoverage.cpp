/*
 * Finds what a 32-bit surface hides or repeats, by one pass over its rows from the top. For the
 * largest opaque rectangle, each column counts the opaque pixels ending at the current row, and
 * the row's counts are then searched as bars standing on it. The row colours come from comparing
 * each pixel with the first of its row. Surfaces that need locking, are empty or have another
 * pixel size give an empty result.
 */
#include "engine/sdl/SurfaceCoverage.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rps {
namespace {

const Uint32* row(const SDL_Surface* surface, int y) {
  const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * surface->pitch;
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + offset);
}

bool readable(const SDL_Surface* surface) {
  return surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface) && surface->w > 0 && surface->h > 0;
}

// The largest rectangle standing on the base line of bars `heights` high; the stack keeps the
// bars still open, lowest first.
void largestOnBase(const std::vector<int>& heights, int base, SDL_Rect& best) {
  std::vector<int> open;
  const int n = static_cast<int>(heights.size());
  for (int x = 0; x <= n; ++x) {
    // The extra bar of height 0 past the last column closes whatever is still open.
    int h = x < n ? heights[x] : 0;
    // A bar closes at the first one no higher than it. Heights 2, 3, 1: at x = 2 the 3 closes with
    // area 3, then the 2 reaches back to column 0 with width 2 and area 4, which wins.
    while (!open.empty() && heights[open.back()] >= h) {
      int height = heights[open.back()];
      open.pop_back();
      int left = open.empty() ? 0 : open.back() + 1;
      if (height * (x - left) > best.w * best.h) best = {left, base - height + 1, x - left, height};
    }
    open.push_back(x);
  }
}

}  // namespace

SDL_Rect largestOpaqueRectangle(const SDL_Surface* surface) {
  SDL_Rect best{0, 0, 0, 0};
  const Uint32 alpha = surface->format->Amask;
  if (!readable(surface) || alpha == 0) return best;
  std::vector<int> heights(static_cast<std::size_t>(surface->w), 0);
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* pixels = row(surface, y);
    bool any = false;
    for (int x = 0; x < surface->w; ++x) {
      heights[x] = (pixels[x] & alpha) == alpha ? heights[x] + 1 : 0;
      any = any || heights[x] > 0;
    }
    if (any) largestOnBase(heights, y, best);  // a see-through row (a dim's) stands nothing on it
  }
  return best;
}

std::vector<Uint32> rowColours(const SDL_Surface* surface) {
  if (!readable(surface)) return {};
  std::vector<Uint32> colours(static_cast<std::size_t>(surface->h));
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* pixels = row(surface, y);
    // Starting at the second pixel is in range even at width 1, as readable() refuses a width of
    // 0.
    if (std::any_of(pixels + 1, pixels + surface->w, [first = pixels[0]](Uint32 p) { return p != first; })) return {};
    colours[static_cast<std::size_t>(y)] = pixels[0];
  }
  return colours;
}

}  // namespace rps
