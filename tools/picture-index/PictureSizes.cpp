#include "PictureSizes.h"

#include "platform/Storage.h"

namespace rps::pictureindex {

Sizes measure(const std::filesystem::path& root, std::string& error) {
  Sizes sizes;
  std::error_code walkError;
  for (auto it = std::filesystem::recursive_directory_iterator(root, walkError);
       !walkError && it != std::filesystem::recursive_directory_iterator(); it.increment(walkError)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    // A drawing that cannot be read whole (too large, a pipe at its name) declares no size.
    storage::ReadResult file =
        storage::readFile(it->path().string(), storage::kMaxWholeFileBytes, storage::Links::Follow);
    SvgSize size = declaredSvgSize(std::string(file.bytes.begin(), file.bytes.end()));
    std::filesystem::path name = it->path().lexically_relative(root);
    name.replace_extension();
    if (size.width <= 0 || size.height <= 0) {
      if (error.empty()) error = name.generic_string() + " declares no size";
      continue;
    }
    sizes[name.generic_string()] = size;
  }
  if (walkError && error.empty()) error = root.string() + " cannot be read: " + walkError.message();
  return sizes;
}

}  // namespace rps::pictureindex
