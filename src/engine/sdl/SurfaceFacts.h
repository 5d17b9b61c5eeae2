#pragma once
// What the drawing needs to know of a picture's pixels: found once, as its texture is made, or
// on the thread that draws pictures ahead, together with the drawing (the largest pictures take
// milliseconds to look through, which their screen's first frame then does not spend).
#include <SDL_rect.h>

#include <optional>
#include <vector>

struct SDL_Surface;

namespace rps {

struct SurfaceFacts {
  bool opaque = false;  // every pixel has full alpha
  // The largest rectangle of opaque pixels of a picture that is not opaque all over and big
  // enough to hide much; else empty.
  SDL_Rect opaqueInside{0, 0, 0, 0};
  // The one colour of each row, when each row has one (see rowColours); found only when asked.
  std::vector<Uint32> rowColours;

  static SurfaceFacts of(SDL_Surface* surface, bool withRowColours);
};

// A picture drawn: a surface its taker frees (null when none), with its facts when they were
// found as it was drawn.
struct DrawnSurface {
  DrawnSurface() = default;
  DrawnSurface(SDL_Surface* drawn) : surface(drawn) {}  // NOLINT(google-explicit-constructor): a bare drawing
  DrawnSurface(SDL_Surface* drawn, SurfaceFacts found) : surface(drawn), facts(std::move(found)) {}

  SDL_Surface* surface = nullptr;
  std::optional<SurfaceFacts> facts;
};

}  // namespace rps
