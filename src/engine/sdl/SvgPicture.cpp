/*
 * Turns a drawing's file into a surface of exactly the size asked for. A ready-made QOI picture of
 * that size is tried first, and the drawing itself is rasterised when there is none to use. Either
 * way the caller owns the surface, and null means neither could be made.
 */
#include "engine/sdl/SvgPicture.h"

#include <SDL.h>

#include "engine/core/AssetFile.h"
#include "engine/sdl/ImageLibrary.h"

namespace rps::svgpicture {
namespace {
// The format SDL2_image rasterises drawings into.
constexpr Uint32 kDrawnFormat = SDL_PIXELFORMAT_RGBA32;

// SDL_image's functions; null when it cannot be opened, which leaves every picture undrawn.
const image::Api* pictures() {
  std::string error;
  return image::api(error);
}

SDL_Surface* baked(const std::string& svgFile, int width, int height) {
  const image::Api* img = pictures();
  SDL_RWops* file = img ? assetfile::open(bakedName(svgFile, width, height)) : nullptr;
  if (!file) return nullptr;
  SDL_Surface* read = img->isQOI(file) ? img->LoadQOI_RW(file) : nullptr;
  SDL_RWclose(file);
  if (!read) return nullptr;
  // A picture of another size than its name says is refused, which sends load() on to the drawing.
  if (read->w != width || read->h != height) {
    SDL_FreeSurface(read);
    return nullptr;
  }
  if (read->format->format == kDrawnFormat) return read;
  // A null from a failed conversion also makes load() rasterise.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, kDrawnFormat, 0);
  SDL_FreeSurface(read);
  return converted;
}
}  // namespace

std::string bakedName(const std::string& svgFile, int width, int height) {
  const std::string stem =
      svgFile.size() > 4 && svgFile.ends_with(".svg") ? svgFile.substr(0, svgFile.size() - 4) : svgFile;
  return stem + "@" + std::to_string(width) + "x" + std::to_string(height) + ".qoi";
}

SDL_Surface* rasterise(const std::string& svgFile, int width, int height) {
  const image::Api* img = pictures();
  SDL_RWops* file = img ? assetfile::open(svgFile) : nullptr;
  if (!file) return nullptr;
  SDL_Surface* surface = img->isSVG(file) ? img->LoadSizedSVG_RW(file, width, height) : nullptr;
  // The loaders leave the stream open, so it is closed here whether or not they made a surface.
  SDL_RWclose(file);
  // The loader keeps the drawing's aspect and may round up a pixel; the caller asked for
  // exactly this many pixels.
  return surface ? toExactSize(surface, width, height) : nullptr;
}

SDL_Surface* load(const std::string& svgFile, int width, int height) {
  if (SDL_Surface* picture = baked(svgFile, width, height)) return picture;
  return rasterise(svgFile, width, height);
}

// Takes over the surface: it is handed back when the size already fits, else freed, even when the
// result is null. A 64 by 47 picture asked for at 64 by 48 is stretched by the one row, not
// padded.
SDL_Surface* toExactSize(SDL_Surface* surface, int width, int height) {
  if (surface->w == width && surface->h == height) return surface;
  SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format);
  if (exact && SDL_SoftStretchLinear(surface, nullptr, exact, nullptr) != 0) {
    // The fallback for when the linear stretch refuses the surface. Without blending, the pixels
    // and their alpha are copied as they are instead of being mixed with the empty target.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(surface, nullptr, exact, nullptr) != 0) {
      SDL_FreeSurface(exact);
      exact = nullptr;
    }
  }
  SDL_FreeSurface(surface);
  return exact;
}

}  // namespace rps::svgpicture
