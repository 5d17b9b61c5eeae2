#pragma once
// What a picture's pixels let through, worked out once when its texture is made: the drawing
// leaves out what nobody can see by it.
#include <SDL_rect.h>

#include <optional>

struct SDL_Surface;

namespace rps {

// The largest rectangle of fully opaque pixels of a 32-bit surface with alpha, in its rows from
// the top; empty when it has none.
SDL_Rect largestOpaqueRectangle(const SDL_Surface* surface);

// The one value every pixel of a 32-bit surface has (a dim of one colour and opacity); empty
// when two differ. It stops at the first pixel that differs.
std::optional<Uint32> uniformPixel(const SDL_Surface* surface);

}  // namespace rps
