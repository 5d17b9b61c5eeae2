#pragma once
// A person's national id in the random-user feed; its value can be any JSON value.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace rps {

struct Id {
  std::optional<std::string> name;
  nlohmann::json value;  // stored as read; null when absent
};

}  // namespace rps
