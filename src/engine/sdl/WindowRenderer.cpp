#include "engine/sdl/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/sdl/RuntimeHint.h"

namespace rps {
namespace {

// The OpenGL renderer string of the renderer's context, empty when it has none.
std::string glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  const std::string name = info.name;
  if (name != "opengl" && name != "opengles2") return {};
  using GetString = const unsigned char* (*)(unsigned int);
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

}  // namespace

bool isCpuRasteriser(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swr"})
    if (name.find(cpu) != std::string::npos) return true;
  return false;
}

WindowRenderer createWindowRenderer(SDL_Window* window) {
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
