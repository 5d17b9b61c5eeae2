#pragma once
// The one way the game opens its asset files (pictures, fonts, sounds, the sound table): SDL's
// I/O layer, which reads plain files on a desktop and the assets inside a phone's application
// package. File names come from assets::path, so an empty asset root reads names as they are.
#include <cstddef>
#include <optional>
#include <string>

struct SDL_RWops;

namespace rps::assetfile {

// An open stream the caller closes (SDL_RWclose, or a loader that takes it); null when the file
// cannot be opened or is not a regular file (a pipe, a device, a folder).
SDL_RWops* open(const std::string& file);
// At most `limit` bytes from the file's start; nullopt when it cannot be opened.
std::optional<std::string> read(const std::string& file, std::size_t limit);

}  // namespace rps::assetfile
