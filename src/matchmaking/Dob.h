#pragma once
// A person's date of birth in the random-user feed; `age` in whole years.
#include <chrono>
#include <cstdint>
#include <optional>

namespace rps {

struct Dob {
  std::optional<std::chrono::sys_time<std::chrono::milliseconds>> date;
  int32_t age = 0;
};

}  // namespace rps
