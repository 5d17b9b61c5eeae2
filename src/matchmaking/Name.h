#pragma once
// A person's name in the random-user feed.
#include <optional>
#include <string>

namespace rps {

struct Name {
  std::optional<std::string> title;
  std::optional<std::string> first;
  std::optional<std::string> last;
};

}  // namespace rps
