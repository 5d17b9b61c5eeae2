#pragma once
// The window's and the app's own events, as the engine hears them:
// - a change of the window's size: the screen takes the renderer's output size (its drawable
//   pixels, which a high-density display makes more than the window's points), the pointer
//   follows it and the game re-fits;
// - a reset of the renderer's device, which loses every texture (a phone's graphics context):
//   the textures are made again;
// - the app leaving and coming back: a desktop window losing the focus or being minimised, a
//   phone's app going to the background or being closed, are the runtime's background; the
//   focus, the window restored, the app in the foreground again, its foreground;
// - the system short of memory: the runtime drops what it can make again.
// The phone's app events are heard as SDL sends them, through an event watch: a phone stops the
// app's thread right after sending "will enter background", before the queue is read.
#include <SDL_events.h>

struct SDL_Window;

namespace rps {

class SdlRenderDevice;
class WindowInput;

class WindowEvents {
 public:
  WindowEvents(SDL_Window* window, SdlRenderDevice& render, WindowInput& input);
  ~WindowEvents();
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;

  // Carries out a queued event that is one of the above; false for any other event.
  bool handle(const SDL_Event& event);
  // The screen takes the renderer's output size now; the game re-fits if it changed.
  void followWindowSize();

 private:
  static int watch(void* self, SDL_Event* event);
  static bool isAppEvent(Uint32 type);
  void handleWindowEvent(const SDL_WindowEvent& event);

  SDL_Window* window_;
  SdlRenderDevice& render_;
  WindowInput& input_;
};

}  // namespace rps
