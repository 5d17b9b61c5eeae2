#pragma once
#include <string>

namespace rps {

struct PreferredLocale {
  std::string language;  // lower case, "tr"; empty when the platform reports none
  std::string country;   // upper case, "TR"; empty when the platform reports none
};

// The first of the platform's preferred locales (SDL reads LANG, then LANGUAGE, on Linux).
PreferredLocale preferredLocale();

// The platform's per-app writable folder (SDL's pref path), without a trailing separator;
// empty when the platform has none.
std::string persistentDataFolder();

}  // namespace rps
