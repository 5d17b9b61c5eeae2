#pragma once
// The one source of randomness; seeding it makes a whole session repeatable.
#include <cstdint>

namespace rps::Random {

void seed(uint64_t seed);
// Uniform integer in [minInclusive, maxExclusive).
int range(int minInclusive, int maxExclusive);
// Uniform float in [minInclusive, maxInclusive].
float range(float minInclusive, float maxInclusive);
// Uniform float in [0, 1].
float value();

}  // namespace rps::Random
