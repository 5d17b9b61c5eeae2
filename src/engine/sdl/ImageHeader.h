#pragma once
// The pixel size a PNG or JPEG file declares, read from its header before anything is
// decoded, so that a downloaded picture can be refused before it takes memory.
#include <optional>
#include <vector>

namespace rps {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Nullopt when the bytes are neither a PNG nor a JPEG with a readable frame header.
std::optional<ImageSize> declaredImageSize(const std::vector<unsigned char>& bytes);

}  // namespace rps
