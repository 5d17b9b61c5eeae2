#include "engine/sdl/ImageHeader.h"

#include <cstddef>
#include <cstdint>

namespace rps {
namespace {

uint32_t bigEndian32(const std::vector<unsigned char>& b, std::size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
}
uint32_t bigEndian16(const std::vector<unsigned char>& b, std::size_t at) {
  return uint32_t{b[at]} << 8 | uint32_t{b[at + 1]};
}

std::optional<ImageSize> fromSizes(uint32_t width, uint32_t height) {
  // Larger than any int: such a header is refused like any other oversized one.
  constexpr uint32_t kLargest = 1u << 30;
  if (width > kLargest || height > kLargest) return ImageSize{static_cast<int>(kLargest), static_cast<int>(kLargest)};
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// The signature, then the IHDR chunk: length, "IHDR", width, height.
std::optional<ImageSize> pngSize(const std::vector<unsigned char>& b) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24) return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (b[i] != kSignature[i]) return std::nullopt;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
  return fromSizes(bigEndian32(b, 16), bigEndian32(b, 20));
}

bool isFrameMarker(unsigned char marker) {
  // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first start-of-frame, which holds height then width.
std::optional<ImageSize> jpegSize(const std::vector<unsigned char>& b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    unsigned char marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
    std::size_t length = bigEndian16(b, at + 2);
    if (length < 2) return std::nullopt;
    if (isFrameMarker(marker)) {
      if (at + 9 > b.size() || length < 7) return std::nullopt;
      return fromSizes(bigEndian16(b, at + 7), bigEndian16(b, at + 5));
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> declaredImageSize(const std::vector<unsigned char>& bytes) {
  if (auto size = pngSize(bytes)) return size;
  return jpegSize(bytes);
}

}  // namespace rps
