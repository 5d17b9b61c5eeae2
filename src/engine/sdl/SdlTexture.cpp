#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

#include <cstddef>

#include "engine/sdl/CanvasBlender.h"
#include "engine/sdl/SurfaceCoverage.h"
#include "engine/sdl/SurfaceFacts.h"

namespace rps {

SdlTextureData::SdlTextureData(SurfaceRecipe recipe, bool smooth, std::weak_ptr<SDL_Renderer*> owner)
    : device(std::move(owner)), recipe_(std::move(recipe)), smooth_(smooth) {}

SdlTextureData::~SdlTextureData() {
  stretched.drop(!device.expired());
  if (texture && !device.expired()) SDL_DestroyTexture(texture);
}

bool SdlTextureData::make(SDL_Renderer* renderer, int& width, int& height, bool readable) {
  width = height = 0;
  DrawnSurface drawn = recipe_ ? recipe_() : DrawnSurface{};
  SDL_Surface* surface = drawn.surface;
  if (!surface) return false;
  width = surface->w;
  height = surface->h;
  SurfaceFacts facts = drawn.facts ? std::move(*drawn.facts) : SurfaceFacts::of(surface, false);
  opaque = facts.opaque;
  opaqueInside = facts.opaqueInside;
  SDL_Texture* made = readable ? readableTexture(renderer, surface) : nullptr;
  rowColours = !made ? std::vector<Uint32>{} : drawn.facts ? std::move(facts.rowColours) : rps::rowColours(surface);
  if (!made) made = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!made) return false;
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  texture = made;
  return true;
}

void SdlTextureData::forget() {
  stretched.drop(!device.expired());
  if (texture && !device.expired()) SDL_DestroyTexture(texture);
  texture = nullptr;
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
