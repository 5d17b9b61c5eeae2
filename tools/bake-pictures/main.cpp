// bake-pictures: writes the baked pictures the game loads in place of rasterising their SVGs,
// each "NAME@WxH.qoi" beside "NAME.svg", for every line "NAME WIDTH HEIGHT" of the list
// (assets/art/baked.txt: the pictures of the first screen at common phone sizes).
//   build/bake-pictures [ASSET_DIR]
#include <SDL.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "QoiWriter.h"
#include "engine/sdl/SvgPicture.h"
#include "platform/Storage.h"

int main(int argc, char** argv) {
  const std::string assets = argc > 1 ? argv[1] : RPS_ASSET_DIR;
  rps::storage::ReadResult file =
      rps::storage::readFile(assets + "/art/baked.txt", rps::storage::kMaxWholeFileBytes, rps::storage::Links::Follow);
  if (file.status != rps::storage::ReadStatus::Ok) {
    std::fprintf(stderr, "bake-pictures: %s/art/baked.txt cannot be read\n", assets.c_str());
    return 2;
  }
  std::istringstream list(std::string(file.bytes.begin(), file.bytes.end()));
  int failures = 0;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int width = 0, height = 0;
    if (!(fields >> name >> width >> height) || width <= 0 || height <= 0) {
      std::fprintf(stderr, "bake-pictures: a line of the list cannot be read: %s\n", line.c_str());
      ++failures;
      continue;
    }
    const std::string svg = assets + "/" + name + ".svg";
    SDL_Surface* drawn = rps::svgpicture::rasterise(svg, width, height);
    const std::string baked = rps::svgpicture::bakedName(svg, width, height);
    if (!drawn || !rps::qoi::save(drawn, baked)) {
      std::fprintf(stderr, "bake-pictures: %s cannot be baked at %dx%d\n", name.c_str(), width, height);
      ++failures;
    }
    SDL_FreeSurface(drawn);
  }
  return failures == 0 ? 0 : 1;
}
