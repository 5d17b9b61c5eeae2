/*
 * Adds a coin change in wider arithmetic, then clamps the result.
 */
#include "profile/Purse.h"

#include <algorithm>
#include <limits>

namespace rps {

std::int32_t Purse::changed(std::int32_t purse, std::int32_t change) {
  // In 64 bits, 2147483647 + 1 is 2147483648, which clamps to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(purse) + change;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace rps
