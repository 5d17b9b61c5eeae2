// Every picture the list assets/art/baked.txt names is baked, and holds exactly the pixels of
// its drawing rasterised at that size: a drawing changed without baking again shows here.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// How far two pictures of one size are apart: the pixels that differ and the largest
// difference of a channel.
struct PixelDifference {
  long pixels = 0;
  int largest = 0;
};

// The pictures are baked on x86-64, where they are the drawing's very pixels. Another
// processor's build of the rasteriser rounds a few edge pixels apart (arm64 contracts
// multiply-adds): where gradients meet an edge, as on the search panel and the health bar's
// frame, by a level or two in under one pixel in a thousand, and on the thinnest strokes of the
// mode switch's lettering by up to eight levels in three pixels. There the bake is held to that;
// a drawing changed without baking again moves far more pixels.
#if defined(__x86_64__)
constexpr int kLargestDifference = 0;
constexpr long kDifferentPixelsPerMillion = 0;
#else
constexpr int kLargestDifference = 8;
constexpr long kDifferentPixelsPerMillion = 1000;
#endif

PixelDifference difference(const SDL_Surface* a, const SDL_Surface* b) {
  PixelDifference d;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const unsigned char*>(a->pixels) + static_cast<std::size_t>(a->pitch) * y;
    const auto* rowB = static_cast<const unsigned char*>(b->pixels) + static_cast<std::size_t>(b->pitch) * y;
    for (int x = 0; x < a->w; ++x) {
      int most = 0;
      for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]));
      if (most > 0) ++d.pixels;
      d.largest = std::max(d.largest, most);
    }
  }
  return d;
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
    ASSERT_TRUE(drawn->w == loaded->w && drawn->h == loaded->h && drawn->format->format == loaded->format->format)
        << b.name << " at " << b.width << "x" << b.height << " is baked in another size or format";
    const PixelDifference d = difference(drawn, loaded);
    const long allowed = static_cast<long>(drawn->w) * drawn->h * kDifferentPixelsPerMillion / 1000000;
    EXPECT_TRUE(d.pixels <= allowed && d.largest <= kLargestDifference)
        << b.name << " at " << b.width << "x" << b.height << ": " << d.pixels
        << " pixels differ from its drawing, by up to " << d.largest << ": run build/bake-pictures";
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(loaded);
  }
}

}  // namespace
}  // namespace rps
