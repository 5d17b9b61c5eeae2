#pragma once
// The facts about one response of the random-user feed.
#include <cstdint>
#include <optional>
#include <string>

namespace rps {

struct Info {
  std::optional<std::string> seed;
  int32_t results = 0;
  int32_t page = 0;
  std::optional<std::string> version;
};

}  // namespace rps
