#include "engine/sdl/StretchedCopy.h"

#include <SDL.h>

#include "engine/sdl/SurfaceCoverage.h"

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
  rowColours_.clear();
  source_ = nullptr;
  width_ = height_ = 0;
}

namespace {

// A texture's pixels as a surface, while the texture is locked.
SDL_Surface* lockedSurface(SDL_Texture* texture, Uint32 format, int width, int height) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
  if (!surface) SDL_UnlockTexture(texture);
  return surface;
}

void unlock(SDL_Texture* texture, SDL_Surface* surface) {
  SDL_FreeSurface(surface);
  SDL_UnlockTexture(texture);
}

}  // namespace

// The renderer stretches a copy without blending or modulation by SDL_SoftStretchLinear; a
// streaming picture (whose pixels can be read: see CanvasBlender) is stretched by it straight
// into a streaming texture, which the canvas blender reads in turn.
SDL_Texture* StretchedCopy::stretchReadable(SDL_Renderer* renderer, SDL_Texture* source, Uint32 format) {
  int width = 0, height = 0;
  if (SDL_QueryTexture(source, nullptr, nullptr, &width, &height) != 0) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width_, height_);
  if (!made) return nullptr;
  SDL_Surface* from = lockedSurface(source, format, width, height);
  SDL_Surface* to = from ? lockedSurface(made, format, width_, height_) : nullptr;
  SDL_Rect part = from_;
  const bool stretched = to && SDL_SoftStretchLinear(from, &part, to, nullptr) == 0;
  if (stretched) rowColours_ = rps::rowColours(to);
  if (to) unlock(made, to);
  if (from) unlock(source, from);
  if (stretched) return made;
  SDL_DestroyTexture(made);
  return nullptr;
}

SDL_Texture* StretchedCopy::stretch(SDL_Renderer* renderer, SDL_Texture* source) {
  Uint32 format = 0;
  int access = SDL_TEXTUREACCESS_STATIC;
  if (SDL_QueryTexture(source, &format, &access, nullptr, nullptr) != 0) return nullptr;
  if (access == SDL_TEXTUREACCESS_STREAMING) return stretchReadable(renderer, source, format);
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
