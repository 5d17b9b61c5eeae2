#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

namespace rps {

SdlTextureData::SdlTextureData(SurfaceRecipe recipe, bool smooth, std::weak_ptr<SDL_Renderer*> owner)
    : device(std::move(owner)), recipe_(std::move(recipe)), smooth_(smooth) {}

SdlTextureData::~SdlTextureData() {
  if (texture && !device.expired()) SDL_DestroyTexture(texture);
}

bool SdlTextureData::make(SDL_Renderer* renderer, int& width, int& height) {
  width = height = 0;
  SDL_Surface* surface = recipe_ ? recipe_() : nullptr;
  if (!surface) return false;
  width = surface->w;
  height = surface->h;
  SDL_Texture* made = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!made) return false;
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  texture = made;
  return true;
}

bool SdlTextureData::remake(SDL_Renderer* renderer) {
  SDL_Texture* old = texture;
  int width = 0, height = 0;
  texture = nullptr;
  bool made = make(renderer, width, height);
  // The old one belongs to the renderer that was in use; it is still alive while the device is.
  if (old && !device.expired()) SDL_DestroyTexture(old);
  return made;
}

}  // namespace rps
