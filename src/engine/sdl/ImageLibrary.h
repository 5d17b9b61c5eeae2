#pragma once
// SDL_image, opened by the game instead of linked: it brings eight libraries (TIFF, JPEG, WebP
// and theirs) that would otherwise be mapped and relocated before the first line of the game
// runs. A window opens it before its first frame; a run without one opens it ahead on a thread,
// after libcurl, as its first picture comes from the web.
#include <SDL_image.h>

#include <string>

namespace rps::image {

// The functions of SDL_image the game calls, by their names less "IMG_".
struct Api {
  SDL_Surface* (*Load_RW)(SDL_RWops*, int);
  int (*isQOI)(SDL_RWops*);
  SDL_Surface* (*LoadQOI_RW)(SDL_RWops*);
  int (*isSVG)(SDL_RWops*);
  SDL_Surface* (*LoadSizedSVG_RW)(SDL_RWops*, int, int);
  int (*SavePNG_RW)(SDL_Surface*, SDL_RWops*, int);
};

// The functions, once the library is open: opened here, once for the run, by whichever thread
// asks first while the others wait. Null, with the reason in `error`, when it cannot be.
const Api* api(std::string& error);

}  // namespace rps::image
