#pragma once
// A person's made-up account in the random-user feed.
#include <optional>
#include <string>

namespace rps {

struct Login {
  std::optional<std::string> uuid;
  std::optional<std::string> username;
  std::optional<std::string> password;
  std::optional<std::string> salt;
  std::optional<std::string> md5;
  std::optional<std::string> sha1;
  std::optional<std::string> sha256;
};

}  // namespace rps
