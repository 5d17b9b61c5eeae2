#pragma once
// One person of the random-user feed. The game asks only for gender, name, nat, picture and
// dob; every other member stays empty.
#include <optional>
#include <string>

#include "matchmaking/Dob.h"
#include "matchmaking/Id.h"
#include "matchmaking/Location.h"
#include "matchmaking/Login.h"
#include "matchmaking/Name.h"
#include "matchmaking/Picture.h"
#include "matchmaking/Registered.h"

namespace rps {

struct Result {
  std::optional<std::string> gender;
  Name name;
  Location location;
  std::optional<std::string> email;
  Login login;
  Dob dob;
  Registered registered;
  std::optional<std::string> phone;
  std::optional<std::string> cell;
  Id id;
  Picture picture;
  std::optional<std::string> nat;
};

}  // namespace rps
