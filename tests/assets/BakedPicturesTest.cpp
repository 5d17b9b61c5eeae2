// Every picture the list assets/art/baked.txt names is baked, and holds exactly the pixels of
// its drawing rasterised at that size: a drawing changed without baking again shows here.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/SvgPicture.h"

namespace rps {
namespace {

struct Baked {
  std::string name;
  int width = 0, height = 0;
};

std::vector<Baked> bakedList() {
  std::vector<Baked> list;
  std::ifstream in(std::string(RPS_ASSET_DIR) + "/art/baked.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Baked b;
    fields >> b.name >> b.width >> b.height;
    list.push_back(b);
  }
  return list;
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const unsigned char*>(a->pixels) + static_cast<std::size_t>(a->pitch) * y;
    const auto* rowB = static_cast<const unsigned char*>(b->pixels) + static_cast<std::size_t>(b->pitch) * y;
    if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) return false;
  }
  return true;
}

TEST(BakedPictures, HoldExactlyThePixelsOfTheirDrawings) {
  const std::vector<Baked> list = bakedList();
  ASSERT_FALSE(list.empty()) << "assets/art/baked.txt cannot be read";
  for (const Baked& b : list) {
    const std::string svg = std::string(RPS_ASSET_DIR) + "/" + b.name + ".svg";
    SDL_Surface* drawn = svgpicture::rasterise(svg, b.width, b.height);
    SDL_Surface* loaded = svgpicture::load(svg, b.width, b.height);
    ASSERT_NE(drawn, nullptr) << b.name;
    ASSERT_NE(loaded, nullptr) << b.name;
    std::ifstream bakedFile(svgpicture::bakedName(svg, b.width, b.height));
    EXPECT_TRUE(bakedFile.good()) << b.name << " is not baked at " << b.width << "x" << b.height;
    EXPECT_TRUE(samePixels(drawn, loaded))
        << b.name << " at " << b.width << "x" << b.height << " differs from its drawing: run build/bake-pictures";
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(loaded);
  }
}

}  // namespace
}  // namespace rps
