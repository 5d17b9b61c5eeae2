#pragma once
// A person's portraits in the random-user feed; `large` is the one the game fetches.
#include <optional>
#include <string>

namespace rps {

struct Picture {
  std::optional<std::string> large;
  std::optional<std::string> medium;
  std::optional<std::string> thumbnail;
};

}  // namespace rps
