#pragma once
// The window's renderer. Where the machine's OpenGL is a graphics card, the card draws; where it
// is itself a program on the CPU (Mesa's llvmpipe or softpipe: a desktop without a graphics
// card, a virtual display), SDL's own software renderer draws instead, since it draws the game
// for a fraction of the CPU that emulating a graphics card takes: it skips what opaque
// pictures cover and keeps stretched pictures. A display that offers no direct rendering is
// known to be such a one without making an OpenGL renderer first. The SDL_RENDER_DRIVER setting,
// when given, chooses instead.
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace rps {

struct WindowRenderer {
  SDL_Renderer* renderer = nullptr;  // null when none can be made
  bool vsync = false;                // presenting waits for the display
  std::string error;                 // why there is none, or why the card was not taken
};

WindowRenderer createWindowRenderer(SDL_Window* window);

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the CPU.
bool isCpuRasteriser(const std::string& glRenderer);

}  // namespace rps
