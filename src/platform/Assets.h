#pragma once
// The game's pictures, loaded from the asset folder at the size the screen needs.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/Math.h"
#include "platform/Texture.h"

namespace rps::assets {

// The folder that holds art/, fonts/, sounds/ and flags/. Empty: names are read as they are,
// from the working folder (or a phone package's assets).
const std::string& root();
void setRoot(std::string folder);
// The file name of an asset for the engine's reader: the root, a slash and the relative name.
std::string path(const std::string& relative);
// At most `limit` bytes of the asset file, through the engine's reader; nullopt when it cannot
// be opened.
std::optional<std::string> read(const std::string& relative, std::size_t limit = 1u << 20);

// A sprite of the SVG `assets/<relative>.svg`; its world size is its SVG size / 100 units.
// `displayScale` is how much the screen scales it (it is rasterised for that size).
// Returns a missing-picture sprite with an error line when the file cannot be decoded.
SpriteRef sprite(const std::string& relative, float displayScale = 1.0f, float pivotX = 0.5f, float pivotY = 0.5f);
bool exists(const std::string& relative);
// The SVG's own width and height in SVG units, or zero when it cannot be read.
Vec2 svgSize(const std::string& relative);
// A sprite of exactly width x height pixels of the whole SVG, pivot at its lower-left corner
// (player pictures are cut as 128 x 128 squares from the texture's origin).
SpriteRef spriteOfPixels(const std::string& relative, int width, int height);

// A texture made from RGBA pixels listed from the bottom row up; the same pixels give the same
// texture.
TextureRef texture(int width, int height, const unsigned* rgbaBottomUp, bool smooth);

// Has the sprite's texture made over the coming frames, before it is first drawn, where the
// device prepares pictures aside (a window): for what opens over a screen later and is not in
// its tree yet. The caller holds the sprite until it is shown.
void makeAhead(const SpriteRef& sprite);

// Pictures are rasterised when first drawn and kept, one texture per picture and pixel size.
// `purge` lets go of every picture that can be made again from its source (low memory, a lost
// render device): what no screen holds is forgotten, what a screen holds is made again when
// it is next drawn. Returns how many textures gave up their pixels.
std::size_t purge();
// Forgets every picture nobody holds, with its pixels: the pictures of a screen that was left and
// that the new one does not show. Nothing is kept for a screen shown again: it makes them again,
// as when it was first shown. Returns how many textures went.
std::size_t releaseUnheld();

}  // namespace rps::assets
