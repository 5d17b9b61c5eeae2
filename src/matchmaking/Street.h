#pragma once
// The street of a person's address in the random-user feed.
#include <cstdint>
#include <optional>
#include <string>

namespace rps {

struct Street {
  int32_t number = 0;
  std::optional<std::string> name;
};

}  // namespace rps
