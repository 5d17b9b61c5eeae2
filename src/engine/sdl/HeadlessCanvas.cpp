/*
 * Maps zeroed memory and wraps an SDL surface around it. The object owns both, so a failure
 * halfway leaves the destructor to undo what was already made.
 */
#include "engine/sdl/HeadlessCanvas.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace rps {

std::unique_ptr<HeadlessCanvas> HeadlessCanvas::make(int width, int height) {
  constexpr int kBytesPerPixel = 4;
  // The width bound keeps the pitch within an int: at 4 bytes a pixel a row holds at most
  // 536870911 pixels.
  if (width <= 0 || height <= 0 || width > INT_MAX / kBytesPerPixel) {
    SDL_SetError("a canvas of %d x %d pixels cannot be made", width, height);
    return nullptr;
  }
  const int pitch = width * kBytesPerPixel;
  std::unique_ptr<HeadlessCanvas> canvas(new HeadlessCanvas());
  canvas->bytes_ = static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height);
  void* pixels = mmap(nullptr, canvas->bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) {
    SDL_SetError("the memory for a canvas of %d x %d pixels cannot be had: %s", width, height, std::strerror(errno));
    return nullptr;
  }
  canvas->pixels_ = pixels;
  canvas->surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
  if (!canvas->surface_) return nullptr;
  return canvas;
}

HeadlessCanvas::~HeadlessCanvas() {
  // The surface only borrows the pixels, so it goes first and the mapping after it.
  SDL_FreeSurface(surface_);
  if (pixels_) munmap(pixels_, bytes_);
}

}  // namespace rps
