// rps-feed-portraits: fills the store of made portraits the service reads instead of drawing
// each one when it is first asked for: every portrait of both genders at every size served.
//   rps-feed-portraits FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Portraits.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rps-feed-portraits FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // The service takes the store only once it is whole.
  std::error_code ignored;
  std::filesystem::remove(folder / "made", ignored);
  for (bool male : {true, false}) {
    for (int size : rps::feed::kPortraitSizes) {
      for (int index = 0; index < rps::feed::kPortraitsPerGender; ++index) {
        const std::filesystem::path file = folder / rps::feed::portraitFile(male, index, size);
        std::filesystem::create_directories(file.parent_path());
        std::vector<unsigned char> png = rps::feed::makePortraitPng(male, index, size);
        std::ofstream out(file, std::ios::binary);
        if (png.empty() ||
            !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
          std::fprintf(stderr, "rps-feed-portraits: %s cannot be made\n", file.c_str());
          return 1;
        }
      }
    }
  }
  std::ofstream(folder / "made") << "every portrait\n";
  return 0;
}
