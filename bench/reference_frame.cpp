// The reference of the cold-start bench: the least a game on SDL2 does before its first drawn
// frame, headless in the same software renderer as the game: start SDL, load one picture and
// one font, draw the picture over the whole screen and one line of text, save the frame.
//   rps_reference_frame PICTURE.png FONT.ttf OUT.png [WxH]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: rps_reference_frame PICTURE.png FONT.ttf OUT.png [WxH]\n");
    return 2;
  }
  int width = 540, height = 960;
  if (argc > 4) std::sscanf(argv[4], "%dx%d", &width, &height);
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  TTF_Font* font = TTF_OpenFont(argv[2], height / 30);
  if (!renderer || !picture || !font) return 1;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, "Rock Paper Scissors", SDL_Color{255, 255, 255, 255});
  SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, glyphs);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_Rect at{(width - glyphs->w) / 2, height / 2, glyphs->w, glyphs->h};
  SDL_RenderCopy(renderer, text, nullptr, &at);
  SDL_RenderPresent(renderer);
  int saved = IMG_SavePNG(screen, argv[3]);
  SDL_FreeSurface(glyphs);
  SDL_DestroyTexture(text);
  SDL_DestroyTexture(picture);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  TTF_Quit();
  SDL_Quit();
  return saved == 0 ? 0 : 1;
}
