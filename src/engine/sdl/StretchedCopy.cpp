#include "engine/sdl/StretchedCopy.h"

#include <SDL.h>

namespace rps {

StretchedCopy::~StretchedCopy() { drop(true); }

bool StretchedCopy::same(SDL_Texture* source, const SDL_Rect& from, int width, int height) const {
  return source == source_ && from.x == from_.x && from.y == from_.y && from.w == from_.w && from.h == from_.h &&
         width == width_ && height == height_;
}

SDL_Texture* StretchedCopy::at(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& from, int width,
                               int height) {
  if (same(source, from, width, height)) {
    if (!texture_) texture_ = stretch(renderer, source);
    return texture_;
  }
  drop(true);
  source_ = source;
  from_ = from;
  width_ = width;
  height_ = height;
  return nullptr;
}

void StretchedCopy::drop(bool rendererAlive) {
  if (texture_ && rendererAlive) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  source_ = nullptr;
  width_ = height_ = 0;
}

SDL_Texture* StretchedCopy::stretch(SDL_Renderer* renderer, SDL_Texture* source) const {
  Uint32 format = 0;
  if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  // In the source's own format, as the renderer's scratch surface is; the renderer then blends
  // it as it would have blended that.
  SDL_Texture* made = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!made) return nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  const SDL_Rect whole{0, 0, width_, height_};
  bool stretched = SDL_SetRenderTarget(renderer, made) == 0 && SDL_RenderCopy(renderer, source, &from_, &whole) == 0;
  if (SDL_SetRenderTarget(renderer, previous) != 0) stretched = false;
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  if (!stretched) {
    SDL_DestroyTexture(made);
    return nullptr;
  }
  return made;
}

}  // namespace rps
