#pragma once
// The devices of a run without a window: the software renderer drawing on an RGBA32 surface
// (which screenshots read), and a silent audio device that keeps a record of what was played.
#include <memory>
#include <string>

#include "engine/core/Devices.h"
#include "engine/sdl/SdlRenderDevice.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace rps {

class HeadlessCanvas;

class HeadlessDevices {
 public:
  // Null when SDL cannot be started; `error` then tells why.
  static std::unique_ptr<HeadlessDevices> open(int width, int height, SdlFonts fonts, std::string& error);
  ~HeadlessDevices();
  HeadlessDevices(const HeadlessDevices&) = delete;
  HeadlessDevices& operator=(const HeadlessDevices&) = delete;

  SdlRenderDevice& renderDevice() { return *render_; }
  RecordingAudioDevice& audioDevice() { return audio_; }
  // What has been drawn so far, in SDL_PIXELFORMAT_RGBA32.
  SDL_Surface* surface() const;

  // Makes these the runtime's devices; they are taken back out when this goes.
  void install();
  // The screen takes a new size: a new surface and renderer, every texture made again on it
  // (as after a lost graphics context), then the game re-fits. False, with the reason, when the
  // size has no pixels or cannot be drawn on; the screen then stays as it was.
  bool resize(int width, int height, std::string& error);

 private:
  HeadlessDevices() = default;

  std::unique_ptr<HeadlessCanvas> canvas_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> render_;
  RecordingAudioDevice audio_;
};

}  // namespace rps
