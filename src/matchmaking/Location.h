#pragma once
// A person's address in the random-user feed.
#include <cstdint>
#include <optional>
#include <string>

#include "matchmaking/Coordinates.h"
#include "matchmaking/Street.h"
#include "matchmaking/Timezone.h"

namespace rps {

struct Location {
  Street street;
  std::optional<std::string> city;
  std::optional<std::string> state;
  std::optional<std::string> country;
  int32_t postcode = 0;
  Coordinates coordinates;
  Timezone timezone;
};

}  // namespace rps
