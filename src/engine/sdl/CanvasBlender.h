#pragma once
// Draws some of the software renderer's copies straight onto its canvas, pixel for pixel as
// SDL draws them but faster: blends several pixels a step (see PixelBlend), copies with stores
// that stay in the cache, stretches into room it does not clear first, and fills a one-texel
// picture as a rectangle. It takes a copy when the picture's pixels can be read (a
// streaming texture of a renderer whose locked textures show their pixels, as the software renderer's do), the picture
// is of the canvas's format and the renderer draws on the canvas itself; any other copy is SDL's, and so is each draw
// below outside the cases it names.
#include <SDL_render.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

namespace rps {

class CanvasBlender {
 public:
  // A texture's blend mode and its colour and alpha modulation.
  struct Modulation {
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    bool none() const { return (r & g & b & a) == 0xFF; }
  };

  CanvasBlender() = default;  // draws nothing
  // `canvas` is the surface the software renderer draws on; null, or a renderer whose textures
  // cannot be read, draws nothing.
  CanvasBlender(SDL_Renderer* renderer, SDL_Surface* canvas);

  // Whether it draws at all: pictures are then to be made readable (see readableTexture).
  bool active() const { return canvas_ != nullptr; }

  // Each draws `from` of `texture` at `at` as SDL_RenderCopy would, clipped as SDL clips, and
  // is false when the copy is not one it takes, for SDL to draw.
  // One texel to a pixel (`at` the size of `from`), blended, or copied without modulation.
  // `rowColours`: the colour of each row of the picture, when its rows have each one (the
  // picture is then not read).
  bool copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& at,
            std::span<const Uint32> rowColours = {}) const;
  // At another size, smoothly sampled, blended, or copied without modulation.
  bool stretch(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& at) const;
  // One texel over all of `at`, which lies on the canvas, copied with colour or alpha modulation.
  bool fill(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& at) const;
  // The whole picture at its own size at `to`, turned `angle` degrees about the middle of `to`
  // and flipped as SDL_RenderCopyExF turns it, blended: SDL turns it into a new surface on every
  // draw, here a row at a time. Not for a picture neither flipped nor turned (by whole turns).
  bool turn(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to, double angle, SDL_RendererFlip flip) const;

 private:
  struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
  };
  using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

  // The texture's format, when it is readable and of the canvas's format; 0 otherwise.
  Uint32 readableFormat(SDL_Texture* texture, int& width, int& height) const;
  bool ready() const;
  // The picture in `source` from (x, y) drawn onto the canvas at `at`, clipped: copied, or
  // blended with the modulation of `m`.
  void drawOnto(const Uint8* source, int pitch, int x, int y, const SDL_Rect& at, const Modulation& m) const;
  bool stretchWhole(void* pixels, int pitch, Uint32 format, int width, int height, const SDL_Rect& from,
                    const SDL_Rect& at, const Modulation& blend) const;
  // A picture one texel wide or high stretched to `at` (see stretch), drawn on `shown`, the part
  // of `at` on the canvas; false where the stretch is not one taken, with nothing drawn.
  bool stretchThin(const Uint8* source, int pitch, const SDL_Rect& from, const SDL_Rect& at, const SDL_Rect& shown,
                   const Modulation& blend) const;
  // Blended without modulation onto `at`, clipped, each of its rows of one colour, `colours[row]`.
  void blendRowColours(const Uint32* colours, const SDL_Rect& at) const;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* canvas_ = nullptr;
};

// A streaming texture of the surface's pixels, as SDL_CreateTextureFromSurface would make it
// (the surface's own format, modulation and blend mode); null when that function would convert
// the surface (a format the renderer does not take, a colour key), or the texture cannot be made.
SDL_Texture* readableTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace rps
