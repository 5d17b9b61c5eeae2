#pragma once
// A PNG writer made for speed rather than size: 8-bit RGBA rows, no filtering, compressed at
// zlib's fastest level. Any PNG reader decodes exactly the pixels it was given.
#include <vector>

namespace rps::feed {

// The PNG of `height` rows of `width` RGBA pixels, `pitch` bytes apart; empty when zlib fails.
std::vector<unsigned char> rgbaPng(const unsigned char* rgba, int width, int height, int pitch);

}  // namespace rps::feed
