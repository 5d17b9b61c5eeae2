/*
 * Walks a folder tree and maps each SVG drawing's relative name to the size its text declares.
 */
#include "PictureSizes.h"

#include <fstream>
#include <iterator>

namespace rps::pictureindex {

Sizes measure(const std::filesystem::path& root, std::string& error) {
  Sizes sizes;
  std::error_code walkError;
  for (auto it = std::filesystem::recursive_directory_iterator(root, walkError);
       !walkError && it != std::filesystem::recursive_directory_iterator(); it.increment(walkError)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::string text;
    if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    SvgSize size = declaredSvgSize(text);
    std::filesystem::path name = it->path().lexically_relative(root);
    // "icons/star.svg" becomes the key "icons/star".
    name.replace_extension();
    if (size.width <= 0 || size.height <= 0) {
      // Only the first problem is reported, but the walk goes on.
      if (error.empty()) error = name.generic_string() + " declares no size";
      continue;
    }
    sizes[name.generic_string()] = size;
  }
  // A failed walk ends the loop early; the sizes found so far are still returned, so callers must
  // look at `error`.
  if (walkError && error.empty()) error = root.string() + " cannot be read: " + walkError.message();
  return sizes;
}

}  // namespace rps::pictureindex
