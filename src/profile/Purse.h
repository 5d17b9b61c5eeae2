#pragma once
// The one way coins change hands. The purse has no bounds of its own (callers keep it above
// zero where the rules say so), but a change never wraps it round past the ends of its 32 bits:
// a full purse stays full after a win, an empty one stays at the bottom after a fee.
#include <cstdint>

namespace rps {

class Purse {
 public:
  // The purse after `change` coins (positive to pay in, negative to take), held at the ends
  // of the 32-bit range.
  static std::int32_t changed(std::int32_t purse, std::int32_t change);
};

}  // namespace rps
