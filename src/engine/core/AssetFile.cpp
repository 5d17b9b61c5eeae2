#include "engine/core/AssetFile.h"

#include <SDL_rwops.h>
#include <sys/stat.h>

namespace rps::assetfile {

SDL_RWops* open(const std::string& file) {
  // A pipe or a device put at an asset's name would hold the game up or never end: only a
  // regular file is opened. A name the file system does not know may still be inside a
  // phone's application package, where SDL looks next.
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return nullptr;
  return SDL_RWFromFile(file.c_str(), "rb");
}

std::optional<std::string> read(const std::string& file, std::size_t limit) {
  SDL_RWops* in = open(file);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  while (bytes.size() < limit) {
    // Never asks past the limit: with 5000 and full reads, it asks for 4096 bytes, then 904.
    std::size_t wanted = std::min(sizeof buffer, limit - bytes.size());
    std::size_t got = SDL_RWread(in, buffer, 1, wanted);
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  SDL_RWclose(in);
  return bytes;
}

}  // namespace rps::assetfile
