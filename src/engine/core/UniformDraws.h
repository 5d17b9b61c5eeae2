#pragma once
// Uniform draws from the game's one generator, worked out by the engine itself: the standard
// fixes the 64-bit Mersenne Twister's output exactly but leaves each distribution's algorithm to
// the library, so libc++ (the phone's) and libstdc++ would turn the same seed into other numbers.
// These give, bit for bit, what GCC 12's libstdc++ gives, so that a seed repeats a run on every
// toolchain and every run recorded on the desktop stays the same.
#include <cstdint>
#include <random>

namespace rps::draws {

// Uniform in [0, bound) for bound > 0: Lemire's nearly divisionless downscaling of one
// 64-bit output through a 128-bit product, drawing again only in the rare rejected case.
uint64_t below(std::mt19937_64& source, uint64_t bound);

// Uniform in [minInclusive, maxInclusive]; minInclusive <= maxInclusive.
int between(std::mt19937_64& source, int minInclusive, int maxInclusive);

}  // namespace rps::draws
