#pragma once
// What a picture's pixels let through, worked out once when its texture is made: the drawing
// leaves out what nobody can see by it.
#include <SDL_rect.h>

#include <vector>

struct SDL_Surface;

namespace rps {

// The largest rectangle of fully opaque pixels of a 32-bit surface with alpha, in its rows from
// the top; empty when it has none.
SDL_Rect largestOpaqueRectangle(const SDL_Surface* surface);

// The one value of each row of a 32-bit surface whose rows have each all their pixels alike (a
// dim of one colour, a gradient from top to bottom), from the top; empty when a row has two
// values. It stops at the first pixel that differs from the first of its row.
std::vector<Uint32> rowColours(const SDL_Surface* surface);

}  // namespace rps
