#pragma once
// SDL_ttf, opened the first time the game draws a text. A run that draws none (a headless run
// without screenshots, most tests) never loads it nor the six libraries it brings (FreeType,
// HarfBuzz and theirs), which would otherwise be mapped and relocated at every start.
#include <SDL_ttf.h>

#include <string>

namespace rps::fonts {

// The functions of SDL_ttf the game calls, by their names less "TTF_".
struct Api {
  int (*Init)();
  void (*Quit)();
  TTF_Font* (*OpenFontRW)(SDL_RWops*, int, int);
  void (*CloseFont)(TTF_Font*);
  void (*SetFontOutline)(TTF_Font*, int);
  void (*SetFontWrappedAlign)(TTF_Font*, int);
  SDL_Surface* (*RenderUTF8_Blended)(TTF_Font*, const char*, SDL_Color);
  SDL_Surface* (*RenderUTF8_Blended_Wrapped)(TTF_Font*, const char*, SDL_Color, Uint32);
};

// Opens the library and finds its functions, once for the run, by whichever thread asks first
// while the others wait; false (and `error` says why) when it cannot.
bool open(std::string& error);
// The functions; only once open() has succeeded.
const Api& api();

}  // namespace rps::fonts
