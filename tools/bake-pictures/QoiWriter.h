#pragma once
// Pictures written in the QOI format (qoiformat.org), which SDL2_image reads: lossless, and
// decoded several times faster than a PNG of the same pixels (runs, a small table of colours
// seen and small differences to the pixel before, no deflate).
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace rps::qoi {

// The file's bytes for RGBA pixels, `pitch` bytes from one row to the next.
std::vector<std::uint8_t> encode(const std::uint8_t* rgba, int width, int height, int pitch);
// Writes an SDL_PIXELFORMAT_RGBA32 surface to `path`; false when it is of another format or
// the file cannot be written.
bool save(const SDL_Surface* surface, const std::string& path);

}  // namespace rps::qoi
