#pragma once
// Where a person lives in the random-user feed, as the feed writes the numbers.
#include <optional>
#include <string>

namespace rps {

struct Coordinates {
  std::optional<std::string> latitude;
  std::optional<std::string> longitude;
};

}  // namespace rps
