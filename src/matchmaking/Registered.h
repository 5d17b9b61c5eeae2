#pragma once
// When a person's made-up account was opened, in the random-user feed.
#include <chrono>
#include <cstdint>
#include <optional>

namespace rps {

struct Registered {
  std::optional<std::chrono::sys_time<std::chrono::milliseconds>> date;
  int32_t age = 0;
};

}  // namespace rps
