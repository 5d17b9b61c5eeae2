#pragma once
// The game's pictures, loaded from the asset folder at the size the screen needs.
#include <string>

#include "platform/Math.h"
#include "platform/Texture.h"

namespace rps::assets {

// The folder that holds art/, fonts/, sounds/ and flags/.
const std::string& root();
void setRoot(std::string folder);
std::string path(const std::string& relative);

// A sprite of the SVG `assets/<relative>.svg`; its world size is its SVG size / 100 units.
// `displayScale` is how much the screen scales it (it is rasterised for that size).
// Returns a missing-picture sprite with an error line when the file cannot be decoded.
SpriteRef sprite(const std::string& relative, float displayScale = 1.0f,
                 float pivotX = 0.5f, float pivotY = 0.5f);
bool exists(const std::string& relative);
// The SVG's own width and height in SVG units, or zero when it cannot be read.
Vec2 svgSize(const std::string& relative);
// A sprite of exactly width x height pixels of the whole SVG, pivot at its lower-left corner
// (player pictures are cut as 128 x 128 squares from the texture's origin).
SpriteRef spriteOfPixels(const std::string& relative, int width, int height);

// A texture made from RGBA pixels listed from the bottom row up.
TextureRef texture(int width, int height, const unsigned* rgbaBottomUp, bool smooth);

}  // namespace rps::assets
