#include "engine/sdl/HeadlessDevices.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/sdl/HeadlessCanvas.h"

namespace rps {

std::unique_ptr<HeadlessDevices> HeadlessDevices::open(int width, int height, SdlFonts fonts, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the screen size " + std::to_string(width) + " x " + std::to_string(height) + " has no pixels";
    return nullptr;
  }
  // The software renderer draws on a surface without SDL's video: starting it would only look
  // for input devices, which a run without a window does not read. Whatever starts later stays
  // off the real display and speakers.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<HeadlessDevices> devices(new HeadlessDevices());
  devices->canvas_ = HeadlessCanvas::make(width, height);
  if (devices->canvas_) devices->renderer_ = SDL_CreateSoftwareRenderer(devices->canvas_->surface());
  // Also catches a canvas that could not be made: the renderer is then still null and SDL's error
  // holds the canvas's reason.
  if (!devices->renderer_) {
    error = std::string("the software renderer cannot start: ") + SDL_GetError();
    return nullptr;
  }
  devices->render_ = std::make_unique<SdlRenderDevice>(devices->renderer_, width, height, std::move(fonts),
                                                       devices->canvas_->surface());
  return devices;
}

bool HeadlessDevices::resize(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the screen size " + std::to_string(width) + " x " + std::to_string(height) + " has no pixels";
    return false;
  }
  // The new pair is made beside the old one, so a failure returns with the members untouched.
  std::unique_ptr<HeadlessCanvas> canvas = HeadlessCanvas::make(width, height);
  SDL_Renderer* renderer = canvas ? SDL_CreateSoftwareRenderer(canvas->surface()) : nullptr;
  if (!renderer) {
    error = std::string("the software renderer cannot start: ") + SDL_GetError();
    return false;
  }
  // The device moves to the new renderer while the old one still exists. The old canvas goes last,
  // as the old renderer draws on its surface.
  render_->useRenderer(renderer, canvas->surface());
  SDL_DestroyRenderer(renderer_);
  renderer_ = renderer;
  canvas_ = std::move(canvas);
  Runtime::get().screenResized();
  return true;
}

void HeadlessDevices::install() {
  Runtime::get().devices().setRender(render_.get());
  Runtime::get().devices().setAudio(&audio_);
}

SDL_Surface* HeadlessDevices::surface() const { return canvas_->surface(); }

HeadlessDevices::~HeadlessDevices() {
  Runtime& runtime = Runtime::get();
  if (render_ && &runtime.devices().render() == render_.get()) runtime.devices().setRender(nullptr);
  if (&runtime.devices().audio() == &audio_) runtime.devices().setAudio(nullptr);
  render_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  canvas_.reset();
}

}  // namespace rps
