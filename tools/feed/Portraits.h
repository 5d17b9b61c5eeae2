#pragma once
// The portraits of the local random-user service: a friendly bust drawn from simple shapes in
// the game's palette, one of a hundred per gender, as SVG text and as PNG bytes.
#include <string>
#include <vector>

namespace rps::feed {

inline constexpr int kPortraitsPerGender = 100;
// The sizes served, in pixels: large, medium, thumbnail.
inline constexpr int kPortraitSizes[] = {128, 72, 48};

// The SVG of portrait `index` (0 to 99) of a gender, `size` pixels square.
std::string portraitSvg(bool male, int index, int size);

// The PNG of that portrait, rasterised with SDL2_image now; empty when it cannot be made.
std::vector<unsigned char> makePortraitPng(bool male, int index, int size);

// Where the PNG of that portrait is kept in a store of made portraits: "men/128/7.png".
std::string portraitFile(bool male, int index, int size);

// The PNG of that portrait as the service serves it: made once, or read from the store the
// build fills (rps-feed-portraits), byte for byte what makePortraitPng gives; empty when it
// cannot be made. Safe to call from several threads.
std::vector<unsigned char> portraitPng(bool male, int index, int size);

}  // namespace rps::feed
