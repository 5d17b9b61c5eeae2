// picture-index: writes the picture index of an asset root (ASSET_DIR/pictures.txt, the sizes
// its drawings declare), to be committed beside them whenever a drawing is added, removed or
// resized.
//   picture-index [ASSET_DIR]   (default: the source tree's assets/)
#include <cstdio>
#include <fstream>
#include <string>

#include "PictureSizes.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: picture-index [ASSET_DIR]\n");
    return 2;
  }
  const std::filesystem::path root = argc == 2 ? argv[1] : RPS_ASSET_DIR;
  std::string error;
  const rps::pictureindex::Sizes sizes = rps::pictureindex::measure(root, error);
  const std::string text = error.empty() ? rps::pictureindex::write(sizes, rps::pictureindex::kHeader, error) : "";
  if (!error.empty()) {
    std::fprintf(stderr, "picture-index: %s\n", error.c_str());
    return 1;
  }
  const std::filesystem::path file = root / rps::pictureindex::kFileName;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) {
    std::fprintf(stderr, "picture-index: %s cannot be written\n", file.c_str());
    return 1;
  }
  std::printf("%s: %zu drawings\n", file.c_str(), sizes.size());
  return 0;
}
