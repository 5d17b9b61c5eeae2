#pragma once
// The picture a run without a window draws on: an RGBA32 surface over memory the system hands
// out zeroed, page by page as it is first drawn on, so that a run which never draws (most
// scripted runs take no screenshot) pays nothing for it. It starts transparent black, as a
// surface of SDL's own would.
#include <cstddef>
#include <memory>

struct SDL_Surface;

namespace rps {

class HeadlessCanvas {
 public:
  // Null, with the reason in SDL's error, when the memory or the surface cannot be had.
  static std::unique_ptr<HeadlessCanvas> make(int width, int height);
  ~HeadlessCanvas();
  HeadlessCanvas(const HeadlessCanvas&) = delete;
  HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;
  HeadlessCanvas(HeadlessCanvas&&) = delete;
  HeadlessCanvas& operator=(HeadlessCanvas&&) = delete;

  SDL_Surface* surface() const { return surface_; }

 private:
  HeadlessCanvas() = default;

  void* pixels_ = nullptr;
  std::size_t bytes_ = 0;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace rps
