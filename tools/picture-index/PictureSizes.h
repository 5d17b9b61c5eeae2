#pragma once
// The sizes the drawings below an asset root declare, for its picture index.
#include <filesystem>
#include <string>

#include "engine/core/PictureIndex.h"

namespace rps::pictureindex {

// The comment at the head of the index.
inline constexpr const char* kHeader =
    "The size each drawing below assets/ declares (its name without .svg, its width and its\n"
    "height in SVG units): the game reads them here instead of opening each drawing.\n"
    "Remade by build/picture-index; a test checks it against the drawings.";

// Every .svg below `root` by its name there (without .svg, '/' between folders). A drawing
// that cannot be read, or declares no size, is named in `error` and left out.
Sizes measure(const std::filesystem::path& root, std::string& error);

}  // namespace rps::pictureindex
