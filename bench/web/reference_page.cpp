// The smallest SDL2 page: a window over the canvas, one renderer, a filled screen and a
// rectangle each frame from the browser's main loop. bench/web-first-frame times the game's
// first drawn frame against this one's, built the same way and loaded in the same browser.
#include <SDL.h>
#include <emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;

void frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 0x0A, 0x9D, 0xAE, 0xFF);
  SDL_RenderClear(renderer);
  SDL_Rect box{40, 40, 200, 120};
  SDL_SetRenderDrawColor(renderer, 0xFF, 0xD1, 0x66, 0xFF);
  SDL_RenderFillRect(renderer, &box);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
  renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return 1;
  emscripten_set_main_loop(frame, 0, 1);
  return 0;
}
