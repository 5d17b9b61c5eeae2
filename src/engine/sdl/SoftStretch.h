#pragma once
// A picture stretched smoothly as SDL 2.26 stretches it (SDL_SoftStretchLinear, SDL_stretch.c),
// any part of the stretched picture alone: each pixel of SDL's stretch hangs on its row's and
// its column's place in the source only, so a part partly off the canvas is stretched without
// the rest that SDL stretches and then clips away.
#include <SDL_rect.h>
#include <SDL_stdinc.h>

namespace rps::softstretch {

// `part` (in the pixels of the stretched picture, which is width x height) of `from` of a
// picture of 32-bit pixels, stretched to width x height, into `out` (rows `outPitch` bytes
// apart). False, with nothing written, where SDL's routine reads outside its source (a source
// one texel wide or high), steps past an int (a side over 32767) or does not stretch (a part
// outside the picture).
bool stretchPart(const Uint8* pixels, int pitch, const SDL_Rect& from, int width, int height, const SDL_Rect& part,
                 Uint32* out, int outPitch);

}  // namespace rps::softstretch
