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

namespace {

// A streaming texture of the pixels of the renderer's target, which is `width` x `height`;
// null when it cannot be made.
SDL_Texture* readBack(SDL_Renderer* renderer, Uint32 format, int width, int height) {
  SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  void* pixels = nullptr;
  int pitch = 0;
  if (!copy || SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) {
    if (copy) SDL_DestroyTexture(copy);
    return nullptr;
  }
  const bool read = SDL_RenderReadPixels(renderer, nullptr, format, pixels, pitch) == 0;
  SDL_UnlockTexture(copy);
  if (read) return copy;
  SDL_DestroyTexture(copy);
  return nullptr;
}

}  // namespace

SDL_Texture* StretchedCopy::stretch(SDL_Renderer* renderer, SDL_Texture* source) const {
  Uint32 format = 0;
  int access = SDL_TEXTUREACCESS_STATIC;
  if (SDL_QueryTexture(source, &format, &access, nullptr, nullptr) != 0) return nullptr;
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
  // A streaming picture is stretched into a streaming texture too, whose pixels can be read.
  SDL_Texture* readable =
      stretched && access == SDL_TEXTUREACCESS_STREAMING ? readBack(renderer, format, width_, height_) : nullptr;
  if (SDL_SetRenderTarget(renderer, previous) != 0) stretched = false;
  if (readable) {
    SDL_DestroyTexture(made);
    made = readable;
  }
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
