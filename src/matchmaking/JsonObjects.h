#pragma once
// The root of one response of the random-user feed. `results` is absent (not just empty)
// when the body carried none.
#include <optional>
#include <vector>

#include "matchmaking/Info.h"
#include "matchmaking/Result.h"

namespace rps {

struct JsonObjects {
  std::optional<std::vector<Result>> results;
  Info info;
};

}  // namespace rps
