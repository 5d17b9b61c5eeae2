#pragma once
// A person's time zone in the random-user feed.
#include <optional>
#include <string>

namespace rps {

struct Timezone {
  std::optional<std::string> offset;
  std::optional<std::string> description;
};

}  // namespace rps
