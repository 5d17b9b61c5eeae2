#pragma once
// A person's national id in the random-user feed; its value can be any JSON value.
#include <optional>
#include <string>

namespace rps {

struct Id {
  std::optional<std::string> name;
  std::string value = "null";  // the value as read, in JSON text; "null" when absent
};

}  // namespace rps
