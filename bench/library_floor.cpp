// The least a headless journey can take: a program linking what the game links, opening on a
// thread of its own what the journey opens (libcurl, started, then SDL_image), and ending.
// Loading and unloading these libraries is part of every run of the game, whatever it does.
#include <string>

#include "engine/core/LibrariesAhead.h"
#include "engine/net/CurlLibrary.h"
#include "engine/sdl/ImageLibrary.h"

int main() {
  rps::LibrariesAhead ahead({[] {
                               std::string ignored;
                               rps::curl::api(ignored);
                             },
                             [] {
                               std::string ignored;
                               rps::image::api(ignored);
                             }});
  return 0;
}
