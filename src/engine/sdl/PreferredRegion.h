#pragma once
#include <string>

namespace rps {

struct PreferredLocale {
  std::string language;  // lower case, "tr"; empty when the platform reports none
  std::string country;   // upper case, "TR"; empty when the platform reports none
};

// The first of the platform's preferred locales (SDL reads LANG, then LANGUAGE, on Linux).
PreferredLocale preferredLocale();

}  // namespace rps
