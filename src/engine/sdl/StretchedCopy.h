#pragma once
// A picture the software renderer draws upright at a size other than its texture's, kept
// stretched to that size. SDL's software renderer stretches such a picture into a scratch
// surface of the drawn size on every copy and then blends that; stretched once into a texture
// with the very same routine and rectangles, the picture is only blended each frame, pixel for
// pixel the same. It is made on the second draw in a row at one size, so a picture that
// changes size every frame (a panel growing in) costs no more than before.
#include <SDL_render.h>

#include <vector>

namespace rps {

class StretchedCopy {
 public:
  StretchedCopy() = default;
  ~StretchedCopy();
  StretchedCopy(const StretchedCopy&) = delete;
  StretchedCopy& operator=(const StretchedCopy&) = delete;

  // The texture that shows `from` of `source` at width x height, to be copied one texel to a
  // pixel; null when the picture is to be drawn from `source` itself (drawn at another size
  // last time, or the texture cannot be made).
  SDL_Texture* at(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& from, int width, int height);
  // Forgets the stretched texture (its source is made again or goes). `rendererAlive` false:
  // the renderer that owned it is gone, and so is it.
  void drop(bool rendererAlive);
  bool held() const { return texture_ != nullptr; }
  // The colour of each row of the held texture when its rows have each one (see SdlTextureData).
  const std::vector<Uint32>& rowColours() const { return rowColours_; }

 private:
  bool same(SDL_Texture* source, const SDL_Rect& from, int width, int height) const;
  SDL_Texture* stretch(SDL_Renderer* renderer, SDL_Texture* source);
  SDL_Texture* stretchReadable(SDL_Renderer* renderer, SDL_Texture* source, Uint32 format);

  SDL_Texture* source_ = nullptr;
  SDL_Rect from_{0, 0, 0, 0};
  int width_ = 0, height_ = 0;
  SDL_Texture* texture_ = nullptr;
  std::vector<Uint32> rowColours_;
};

}  // namespace rps
