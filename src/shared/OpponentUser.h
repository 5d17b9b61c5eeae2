#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace rps {

// One candidate opponent drawn from the random-user feed.
struct OpponentUser {
  std::optional<std::string> imageURL;
  std::optional<std::string> name;
  int32_t id = 0;
  std::optional<std::string> nat;
  std::optional<std::string> sex;
};

}  // namespace rps
