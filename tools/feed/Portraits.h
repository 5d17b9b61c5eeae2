#pragma once
// The portraits of the local random-user service: a friendly bust drawn from simple shapes in
// the game's palette, one of a hundred per gender, as SVG text and as PNG bytes.
#include <string>
#include <vector>

namespace rps::feed {

// The SVG of portrait `index` (0 to 99) of a gender, `size` pixels square.
std::string portraitSvg(bool male, int index, int size);

// The PNG of that portrait, rasterised with SDL2_image; empty when it cannot be made.
// Safe to call from several threads.
std::vector<unsigned char> portraitPng(bool male, int index, int size);

}  // namespace rps::feed
