#include "engine/sdl/SurfaceFacts.h"

#include <SDL_surface.h>

#include <cstddef>

#include "engine/sdl/SurfaceCoverage.h"

namespace rps {
namespace {

// Whether every pixel of the surface has full alpha.
bool everyPixelOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->Amask == 0) return true;
  if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
  for (int y = 0; y < surface->h; ++y) {
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * surface->pitch;
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + offset);
    // A whole row at a time, without a branch per pixel, so that the loop runs in vector steps.
    Uint32 all = ~Uint32{0};
    for (int x = 0; x < surface->w; ++x) all &= row[x];
    if ((all & format->Amask) != format->Amask) return false;
  }
  return true;
}

}  // namespace

SurfaceFacts SurfaceFacts::of(SDL_Surface* surface, bool withRowColours) {
  SurfaceFacts facts;
  facts.opaque = everyPixelOpaque(surface);
  constexpr int kSmallestHidingSide = 64;
  if (!facts.opaque && surface->w >= kSmallestHidingSide && surface->h >= kSmallestHidingSide)
    facts.opaqueInside = largestOpaqueRectangle(surface);
  if (withRowColours) facts.rowColours = rps::rowColours(surface);
  return facts;
}

}  // namespace rps
