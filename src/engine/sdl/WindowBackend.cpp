#include "engine/sdl/WindowBackend.h"

#include <SDL.h>

#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include "engine/web/LateMusic.h"
#include "platform/Assets.h"
#endif

#include "engine/core/Runtime.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/MixerLibrary.h"
#include "engine/sdl/RuntimeHint.h"
#include "engine/sdl/WindowEvents.h"
#include "engine/sdl/WindowInput.h"
#include "engine/sdl/WindowRenderer.h"
#include "platform/Log.h"

namespace rps {
namespace {
// The smallest window the game is drawn in, in the window's points (portrait, as it is meant).
constexpr int kSmallestWidth = 180, kSmallestHeight = 320;
}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::open(const WindowSettings& settings, std::string& error) {
  if (settings.width <= 0 || settings.height <= 0) {
    error = "the window size " + std::to_string(settings.width) + " x " + std::to_string(settings.height) +
            " has no pixels";
    return nullptr;
  }
  std::unique_ptr<WindowBackend> backend(new WindowBackend());
  backend->input_ =
      std::make_unique<WindowInput>(Vec2{static_cast<float>(settings.width), static_cast<float>(settings.height)});
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL video cannot start: ") + SDL_GetError();
    return nullptr;
  }
  backend->videoStarted_ = true;
  // Without a display SDL falls back to a driver that draws nowhere; a window nobody can see is
  // not a window, unless the user asked for that driver.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "there is no display (SDL found only its \"" + driver + "\" video driver)";
    return nullptr;
  }
  // A phone keeps the game upright; a desktop window opens upright and may take any size.
  setRuntimeHint(SDL_HINT_ORIENTATIONS, "Portrait");
  backend->window_ =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                       SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!backend->window_) {
    error = std::string("the window cannot be opened: ") + SDL_GetError();
    return nullptr;
  }
  WindowRenderer chosen = createWindowRenderer(backend->window_);
  if (!chosen.renderer) {
    error = "the window has no renderer: " + chosen.error;
    return nullptr;
  }
  if (!chosen.error.empty()) log::warning(chosen.error + "; drawing in software");
  backend->renderer_ = chosen.renderer;
  backend->vsync_ = chosen.vsync;
  SDL_SetWindowMinimumSize(backend->window_, kSmallestWidth, kSmallestHeight);
  backend->render_ =
      std::make_unique<SdlRenderDevice>(backend->renderer_, settings.width, settings.height, settings.fonts);
#if !defined(__EMSCRIPTEN__)
  // A browser's page has no spare thread: there each picture is drawn as it is first shown.
  backend->render_->drawAhead(true);
#endif
  backend->events_ = std::make_unique<WindowEvents>(backend->window_, *backend->render_, *backend->input_);
  // The drawable may already differ from the size asked for (a high-density display, a phone).
  backend->events_->followWindowSize();
  if (backend->startSound()) {
    auto mixer = std::make_unique<MixerAudioDevice>();
#if defined(__EMSCRIPTEN__)
    mixer->awaitFile(assets::path(browser::kLateMusic));
#endif
    backend->audio_ = std::move(mixer);
  } else {
    backend->audio_ = std::make_unique<RecordingAudioDevice>();
  }
  return backend;
}

bool WindowBackend::startSound() {
  if (std::string error; !mixer::open(error)) {
    log::warning("No sound: " + error);
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning(std::string("No sound: ") + SDL_GetError());
    return false;
  }
  // Once started, SDL's audio stays until the window closes, also when no device opens: shutting
  // it down again (a sound server's connection, the device list) costs a tenth of a second of the
  // start, and the game does not start it again.
  audioStarted_ = true;
  mixer::api().Init(MIX_INIT_OGG);
  if (mixer::api().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::warning(std::string("No sound: ") + SDL_GetError());
    mixer::api().Quit();
    return false;
  }
  soundStarted_ = true;
  return true;
}

WindowBackend::~WindowBackend() {
  Runtime& runtime = Runtime::get();
  if (render_ && &runtime.devices().render() == render_.get()) runtime.devices().setRender(nullptr);
  if (audio_ && &runtime.devices().audio() == audio_.get()) runtime.devices().setAudio(nullptr);
  audio_.reset();
  if (soundStarted_) {
    mixer::api().CloseAudio();
    mixer::api().Quit();
  }
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  events_.reset();
  render_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowBackend::install() {
  Runtime::get().devices().setRender(render_.get());
  Runtime::get().devices().setAudio(audio_.get());
}

// Empties the queue in one go. An event passes onEvent first, then the window's own handler, and
// reaches the input only if that handler did not take it. A close request is deliberately left
// untaken there, so that the input can answer false and stop the loop.
void WindowBackend::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (onEvent) onEvent(event);
    if (events_->handle(event)) continue;
    if (!input_->handle(event)) running_ = false;
  }
}

void WindowBackend::waitForNextFrame() {
  if (vsync_) return;
  const double now = static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
  double wait = pacer_.waitAfterFrame(now);
  if (wait <= 0) return;
  wait -= freedMemory_.handBackWhenDue(now);
  if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

bool WindowBackend::frame() {
  if (Runtime::get().quitRequested()) return false;
  pollEvents();
  if (!running_) return false;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // The runtime caps a long frame, so a stall does not jump the game ahead.
  const float seconds = static_cast<float>((now - previous_) / static_cast<double>(SDL_GetPerformanceFrequency()));
  previous_ = now;
  Runtime::get().step(seconds);
  Runtime::get().draw();
  if (afterFrame) afterFrame();
  // What the frame leaves of its time makes the textures of pictures not shown yet.
  Runtime::get().makeAhead(static_cast<double>(SDL_GetPerformanceCounter() - now) /
                           static_cast<double>(SDL_GetPerformanceFrequency()));
  return true;
}

void WindowBackend::run() {
  previous_ = SDL_GetPerformanceCounter();
  running_ = true;
#if defined(__EMSCRIPTEN__)
  // The browser owns the loop: it calls a frame at each of its display frames. This call never
  // returns, so what its callers hold stays as it is for the rest of the page's life.
  emscripten_set_main_loop_arg(
      [](void* backend) {
        if (!static_cast<WindowBackend*>(backend)->frame()) emscripten_cancel_main_loop();
      },
      this, 0, 1);
#else
  while (running_ && frame()) waitForNextFrame();
#endif
}

}  // namespace rps
