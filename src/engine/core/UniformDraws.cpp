#include "engine/core/UniformDraws.h"

#include <cassert>

namespace rps::draws {

uint64_t below(std::mt19937_64& source, uint64_t bound) {
  assert(bound > 0);
  __extension__ using Wide = unsigned __int128;
  Wide product = Wide(source()) * bound;
  auto low = static_cast<uint64_t>(product);
  if (low < bound) {
    const uint64_t threshold = (0 - bound) % bound;
    while (low < threshold) {
      product = Wide(source()) * bound;
      low = static_cast<uint64_t>(product);
    }
  }
  return static_cast<uint64_t>(product >> 64);
}

int between(std::mt19937_64& source, int minInclusive, int maxInclusive) {
  assert(minInclusive <= maxInclusive);
  // Spans and offsets are taken modulo 2^64, as the library does, so negative ends need no case.
  const uint64_t span = static_cast<uint64_t>(maxInclusive) - static_cast<uint64_t>(minInclusive);
  return static_cast<int>(below(source, span + 1) + static_cast<uint64_t>(minInclusive));
}

}  // namespace rps::draws
