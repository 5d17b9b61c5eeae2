#pragma once
// The desktop game: an SDL2 window with its renderer and sound, and the frame loop that feeds
// the window's input to the runtime, steps it by the real time each frame took and draws it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Devices.h"
#include "engine/core/FreedMemory.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlRenderDevice.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace rps {

class WindowEvents;
class WindowInput;

struct WindowSettings {
  int width = 540;
  int height = 960;
  SdlFonts fonts;
};

class WindowBackend {
 public:
  static constexpr const char* kTitle = "Rock Paper Scissors";
  // Without vertical sync the loop paces frames to this rate rather than spin.
  static constexpr double kPacedFramesPerSecond = 60.0;

  // Null when the window cannot be opened; `error` then tells why. A machine without sound
  // gets a silent audio device and a warning line instead.
  static std::unique_ptr<WindowBackend> open(const WindowSettings& settings, std::string& error);
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  SdlRenderDevice& renderDevice() { return *render_; }
  AudioDevice& audioDevice() { return *audio_; }

  // Makes these the runtime's devices; they are taken back out when this goes.
  void install();
  // Runs frames until the window is closed or quit() is called.
  void run();
  // Ends the loop after the current frame.
  void quit() { running_ = false; }

  // Called after each drawn frame.
  std::function<void()> afterFrame;
  // Sees every SDL event before the window's own input does (game pads).
  std::function<void(const SDL_Event&)> onEvent;

 private:
  WindowBackend() = default;
  bool startSound();
  void pollEvents();
  void waitForNextFrame();
  // One frame: input, a step by the time since the last one, the draw; false once the game ends.
  bool frame();

  bool videoStarted_ = false;
  bool audioStarted_ = false;  // SDL's audio subsystem
  bool soundStarted_ = false;  // the mixer and its device
  bool vsync_ = false;
  FramePacer pacer_{1.0 / kPacedFramesPerSecond};
  FreedMemory freedMemory_;  // handed back in the waits between frames
  bool running_ = false;
  std::uint64_t previous_ = 0;  // the performance counter at the last frame
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> render_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<WindowInput> input_;
  std::unique_ptr<WindowEvents> events_;
};

}  // namespace rps
