// launcher-icons: renders the launcher icon's drawings (android/icon/*.svg, written by
// android/icon/make.py) with the game's own SVG renderer into the PNGs the Android package
// and the store take, one for each line "DRAWING PIXELS OUTPUT" of android/icon/icons.txt.
//   build/launcher-icons ANDROID_DIR [OUT_DIR]   (OUT_DIR: ANDROID_DIR itself)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdl/SvgPicture.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: launcher-icons ANDROID_DIR [OUT_DIR]\n");
    return 64;
  }
  const std::string android = argv[1];
  const std::string out = argc > 2 ? argv[2] : android;
  std::ifstream list(android + "/icon/icons.txt");
  if (!list) {
    std::fprintf(stderr, "launcher-icons: %s/icon/icons.txt cannot be read\n", android.c_str());
    return 2;
  }
  int failures = 0;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string drawing, output;
    int pixels = 0;
    if (!(fields >> drawing >> pixels >> output) || pixels <= 0) {
      std::fprintf(stderr, "launcher-icons: a line of the list cannot be read: %s\n", line.c_str());
      ++failures;
      continue;
    }
    const std::filesystem::path target = std::filesystem::path(out) / output;
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    SDL_Surface* drawn = rps::svgpicture::rasterise(android + "/icon/" + drawing + ".svg", pixels, pixels);
    if (!drawn || IMG_SavePNG(drawn, target.string().c_str()) != 0) {
      std::fprintf(stderr, "launcher-icons: %s cannot be rendered at %d px into %s\n", drawing.c_str(), pixels,
                   target.string().c_str());
      ++failures;
    }
    SDL_FreeSurface(drawn);
  }
  return failures == 0 ? 0 : 1;
}
