#include "engine/sdl/WindowRenderer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

#include "engine/sdl/RuntimeHint.h"

namespace rps {
namespace {

// The OpenGL renderer string of the renderer's context, empty when it has none.
std::string glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  const std::string name = info.name;
  // Other drivers have no OpenGL string to ask for. The empty answer matches no CPU rasteriser, so
  // their renderer is kept.
  if (name != "opengl" && name != "opengles2") return {};
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up through SDL, so the program need not link to OpenGL itself.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

WindowRenderer software(SDL_Window* window, std::string why) {
  // The window's pixels go straight to the display, not through an OpenGL texture.
  setRuntimeHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  WindowRenderer made{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), false, std::move(why)};
  if (!made.renderer) made.error += std::string(made.error.empty() ? "" : "; ") + SDL_GetError();
  return made;
}

// Whether the window's display can run OpenGL only on the CPU: an X server that offers no
// direct rendering (neither DRI3 nor DRI2: a virtual display, a remote one), where Mesa draws
// with its software rasteriser. Asked from the server's extensions: making an OpenGL renderer
// to read its name would load and start LLVM only to throw the renderer away.
bool displayHasNoDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // SDL has opened Xlib for its X11 driver; this only finds it.
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
  auto offers = [&](const char* name) {
    int opcode = 0, event = 0, error = 0;
    return query(info.info.x11.display, name, &opcode, &event, &error) != 0;
  };
  const bool none = query && !offers("DRI3") && !offers("DRI2");
  dlclose(xlib);
  return none;
#else
  (void)window;
  return false;
#endif
}

}  // namespace

// Compares in lower case and anywhere in the text, so "LLVMpipe (256 bits)" counts.
bool isCpuRasteriser(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swr"})
    if (name.find(cpu) != std::string::npos) return true;
  return false;
}

WindowRenderer createWindowRenderer(SDL_Window* window) {
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && displayHasNoDirectRendering(window)) return software(window, {});
  SDL_Renderer* card = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!card) return software(window, std::string("No accelerated renderer (") + SDL_GetError() + ")");
  const std::string glName = glRendererName(card);
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !isCpuRasteriser(glName)) {
    SDL_RendererInfo info;
    const bool vsync = SDL_GetRendererInfo(card, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return {card, vsync, {}};
  }
  SDL_DestroyRenderer(card);
  return software(window, {});
}

}  // namespace rps
