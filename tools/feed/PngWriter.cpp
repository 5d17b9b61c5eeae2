/*
 * Packs RGBA pixels into a PNG held in memory. rgbaPng copies the rows into one tightly packed
 * buffer, deflates it with zlib and writes the signature followed by the header, data and end
 * chunks through putChunk.
 */
#include "PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <string_view>

namespace rps::feed {
namespace {

void putBigEndian(std::vector<unsigned char>& out, uLong value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

// One chunk: its length, type, data and the CRC of type and data.
void putChunk(std::vector<unsigned char>& out, std::string_view type, const unsigned char* data, std::size_t size) {
  // The length counts the data alone, while the CRC below covers the type as well.
  putBigEndian(out, static_cast<uLong>(size));
  // An offset, not a pointer, because the inserts may move the buffer.
  std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data, data + size);
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(type.size() + size));
  putBigEndian(out, crc);
}

}  // namespace

std::vector<unsigned char> rgbaPng(const unsigned char* rgba, int width, int height, int pitch) {
  // A pitch wider than the row is fine: the padding is skipped when copying.
  if (!rgba || width <= 0 || height <= 0 || pitch < width * 4) return {};
  // Each row starts with its filter type, 0: the bytes as they are.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
  std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    unsigned char* row = raw.data() + rowBytes * static_cast<std::size_t>(y);
    row[0] = 0;
    std::memcpy(row + 1, rgba + static_cast<std::size_t>(pitch) * static_cast<std::size_t>(y), rowBytes - 1);
  }
  // The worst-case size, so the output always fits; compress2 then lowers packedSize to the bytes
  // really written.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
    return {};

  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> png(kSignature.begin(), kSignature.end());
  // Signature 8, three chunk frames of 12 and a header of 13 make 57 bytes, so 64 spares a
  // reallocation.
  png.reserve(packedSize + 64);
  std::vector<unsigned char> header;
  putBigEndian(header, static_cast<uLong>(width));
  putBigEndian(header, static_cast<uLong>(height));
  // 8 bits a sample, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  putChunk(png, "IHDR", header.data(), header.size());
  putChunk(png, "IDAT", packed.data(), packedSize);
  putChunk(png, "IEND", nullptr, 0);
  return png;
}

}  // namespace rps::feed
