#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

#include <cstddef>

#include "engine/sdl/CanvasBlender.h"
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

SdlTextureData::SdlTextureData(SurfaceRecipe recipe, bool smooth, std::weak_ptr<SDL_Renderer*> owner)
    : device(std::move(owner)), recipe_(std::move(recipe)), smooth_(smooth) {}

SdlTextureData::~SdlTextureData() {
  stretched.drop(!device.expired());
  if (texture && !device.expired()) SDL_DestroyTexture(texture);
}

bool SdlTextureData::make(SDL_Renderer* renderer, int& width, int& height, bool readable) {
  width = height = 0;
  SDL_Surface* surface = recipe_ ? recipe_() : nullptr;
  if (!surface) return false;
  width = surface->w;
  height = surface->h;
  opaque = everyPixelOpaque(surface);
  constexpr int kSmallestHidingSide = 64;
  opaqueInside = !opaque && surface->w >= kSmallestHidingSide && surface->h >= kSmallestHidingSide
                     ? largestOpaqueRectangle(surface)
                     : SDL_Rect{0, 0, 0, 0};
  SDL_Texture* made = readable ? readableTexture(renderer, surface) : nullptr;
  rowColours = made ? rps::rowColours(surface) : std::vector<Uint32>{};
  if (!made) made = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!made) return false;
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  texture = made;
  return true;
}

bool SdlTextureData::remake(SDL_Renderer* renderer, bool readable) {
  SDL_Texture* old = texture;
  stretched.drop(!device.expired());
  int width = 0, height = 0;
  texture = nullptr;
  bool made = make(renderer, width, height, readable);
  // The old one belongs to the renderer that was in use; it is still alive while the device is.
  if (old && !device.expired()) SDL_DestroyTexture(old);
  return made;
}

}  // namespace rps
