#pragma once
// A picture turned as SDL 2.26's software renderer turns it (its rotozoomer, SDL_rotate.c):
// where the turned picture lies around its place and each of its rows, pixel for pixel, made a
// row at a time into room of the caller's instead of a new surface of the whole turned size.
// Whole quarter turns are copied texel by texel, as SDL's routine for them does.
#include <SDL_rect.h>
#include <SDL_stdinc.h>

#include <optional>
#include <utility>

namespace rps {

class SoftRotation {
 public:
  // The picture's pixels: 32 bits each, four channels of a byte in any order.
  struct Picture {
    const Uint8* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
    bool smooth = false;  // sampled between its four nearest texels, or the nearest one
    bool flipX = false, flipY = false;
  };

  // `picture` turned `angle` degrees (clockwise on the screen, whose rows run down) about
  // `centre`, a point of its place; none for a picture of no size.
  static std::optional<SoftRotation> of(const Picture& picture, double angle, SDL_FPoint centre);

  // Where the turned picture lies, from the corner of the picture's place.
  const SDL_Rect& bounds() const { return bounds_; }

  // Row `y` of the turned picture (0 at the top of bounds()) from column `first` to `end`:
  // the texels it shows are written from out[0] on, and the columns [a, b) they fill are given
  // back (a == b when none); the other pixels of the row are transparent, as SDL leaves them.
  std::pair<int, int> row(int y, int first, int end, Uint32* out) const;

 private:
  SoftRotation(const Picture& picture, const SDL_Rect& bounds, int sine, int cosine, SDL_FPoint centre, int quarters)
      : picture_(picture), bounds_(bounds), sine_(sine), cosine_(cosine), centre_(centre), quarters_(quarters) {}
  std::pair<int, int> quarterRow(int y, int first, int end, Uint32* out) const;

  Picture picture_;
  SDL_Rect bounds_;
  int sine_, cosine_;  // 16.16 fixed point, of the angle back from the turned picture
  SDL_FPoint centre_;
  int quarters_;  // 0 to 3 for a whole number of quarter turns, -1 for any other angle
};

}  // namespace rps
