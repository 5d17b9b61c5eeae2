#pragma once
// The pixels of an SVG drawing at a given size: rasterised from the drawing, or decoded from the
// picture baked from it at that size, "NAME@WxH.qoi" beside "NAME.svg" (build/bake-pictures),
// which holds exactly the same pixels and decodes many times faster than the drawing rasterises
// (a QOI file: four times faster than a PNG of the same pixels, and as small for this art).
#include <string>

struct SDL_Surface;

namespace rps::svgpicture {

// The file a drawing is baked into at width x height.
std::string bakedName(const std::string& svgFile, int width, int height);
// The drawing rasterised at exactly width x height; null when it cannot be read.
SDL_Surface* rasterise(const std::string& svgFile, int width, int height);
// The baked picture when there is one of exactly that size, the drawing rasterised otherwise.
SDL_Surface* load(const std::string& svgFile, int width, int height);
// Scales a surface to exactly width x height, smoothly; takes the surface.
SDL_Surface* toExactSize(SDL_Surface* surface, int width, int height);

}  // namespace rps::svgpicture
