/*
 * Carries window and app events to the runtime, the render device and the pointer input. They come
 * by two routes: app events are acted on inside SDL's event watch, the moment they are sent, while
 * window and renderer events wait in the queue for handle(). Size changes meet in
 * followWindowSize(), which updates the renderer first, then the pointer scale, then the game.
 */
#include "engine/sdl/WindowEvents.h"

#include <SDL_video.h>

#include "engine/core/Runtime.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/WindowInput.h"
#include "platform/Log.h"

namespace rps {

WindowEvents::WindowEvents(SDL_Window* window, SdlRenderDevice& render, WindowInput& input)
    : window_(window), render_(render), input_(input) {
  // SDL keeps this pointer, and the destructor must pass the same function and pointer to remove
  // the watch.
  SDL_AddEventWatch(&WindowEvents::watch, this);
}

WindowEvents::~WindowEvents() { SDL_DelEventWatch(&WindowEvents::watch, this); }

bool WindowEvents::isAppEvent(Uint32 type) {
  switch (type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
    case SDL_APP_TERMINATING:
    case SDL_APP_LOWMEMORY:
      return true;
    default:
      return false;
  }
}

// Static because SDL calls it as a plain function; it needs no object, since the runtime is
// reached through Runtime::get().
int WindowEvents::watch(void*, SDL_Event* event) {
  Runtime& runtime = Runtime::get();
  switch (event->type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING:
      runtime.enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      runtime.enterForeground();
      break;
    case SDL_APP_LOWMEMORY:
      runtime.lowMemory();
      break;
    default:
      break;
  }
  // SDL ignores what an event watch returns, so the event is still queued and handle() meets it
  // again later.
  return 1;
}

bool WindowEvents::handle(const SDL_Event& event) {
  // Already carried out by the watch, as SDL sent them.
  if (isAppEvent(event.type)) return true;
  switch (event.type) {
    case SDL_RENDER_TARGETS_RESET:
      // Nothing is drawn into a texture, and every frame is drawn whole.
      log::trace("render targets reset");
      return true;
    case SDL_RENDER_DEVICE_RESET:
      log::trace("render device reset");
      render_.remakeTextures();
      return true;
    case SDL_WINDOWEVENT:
      // An event of another window is left for the next handler.
      if (event.window.windowID != SDL_GetWindowID(window_)) return false;
      handleWindowEvent(event.window);
      // A close request is reported as not handled, which passes it on to WindowInput, whose
      // answer ends the loop.
      return event.window.event != SDL_WINDOWEVENT_CLOSE;
    default:
      return false;
  }
}

void WindowEvents::handleWindowEvent(const SDL_WindowEvent& event) {
  Runtime& runtime = Runtime::get();
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      followWindowSize();
      break;
    // Not "hidden": X11 hides a window once while it first maps it.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      runtime.enterBackground();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      runtime.enterForeground();
      break;
    default:
      break;
  }
}

void WindowEvents::followWindowSize() {
  const bool changed = render_.followOutputSize();
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  const Vec2 pixels{static_cast<float>(render_.pixelWidth()), static_cast<float>(render_.pixelHeight())};
  // A window of 540 x 960 points with 1080 x 1920 pixels gives 2 pixels per point each way. A size
  // of zero would divide by zero, so the input then keeps its old scale.
  if (pointsWide > 0 && pointsHigh > 0) input_.setScreen(pixels, {pixels.x / pointsWide, pixels.y / pointsHigh});
  // Told last, so the game re-fits when the renderer and the pointer already agree on the new
  // size.
  if (changed) Runtime::get().screenResized();
}

}  // namespace rps
