#pragma once
// Alpha blending of 32-bit pixels whose alpha is the top byte, pixel for pixel what SDL's
// software blitter gives for a picture with an alpha channel blended over a surface of the
// same format, without colour or alpha modulation, but several pixels a step. SDL blends one
// pixel at a time, and by one rounding on x86 (its MMX routine) and another elsewhere (its C
// routine): each processor here gets its own.
#include <SDL_stdinc.h>

namespace rps::pixelblend {

// Whether SDL's build for this processor blends by the routine here (x86's MMX routine, or the C
// routine where SDL has no other); where it may not, SDL blends.
#if defined(__SSE2__) || defined(__aarch64__)
inline constexpr bool kAvailable = true;
#else
inline constexpr bool kAvailable = false;
#endif

// Blends `count` pixels of `source` over as many of `target` (which may not overlap it):
// a transparent source pixel leaves the target's, an opaque one replaces it.
void blendRow(const Uint32* source, Uint32* target, int count);

// The same for one pixel, one at a time (the rows' remainders past a vector step).
Uint32 blendOne(Uint32 source, Uint32 target);

// blendRow() of a source whose every pixel is `colour` (a dim, a row of a gradient), without a
// row of it to read: what comes of the colour alone is worked out once for the whole row.
void blendUniformRow(Uint32 colour, Uint32* target, int count);

// Blends as SDL's general blitter does a picture with colour or alpha modulation, on every
// processor alike: `tint` holds the modulation of each channel where the pixels hold that
// channel. Each source channel is multiplied by its modulation, the colours then by the alpha,
// and each product divided by 255 and rounded down; the target keeps (255 - alpha) / 255 of
// itself. SDL takes this routine for such a blend of two surfaces of a format its generated
// blitters do not take (SDL_PIXELFORMAT_ABGR8888 among them).
void blendTintedRow(const Uint32* source, Uint32* target, int count, Uint32 tint);

}  // namespace rps::pixelblend
