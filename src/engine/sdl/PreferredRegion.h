#pragma once
#include <optional>
#include <string>

namespace rps {

struct PreferredLocale {
  std::string language;  // lower case, "tr"; empty when the platform reports none
  std::string country;   // upper case, "TR"; empty when the platform reports none
};

// The user's locale: on a system of locale variables the first of LC_ALL, LC_MESSAGES and LANG
// that is set (POSIX's order; "C" and "POSIX" name no region), otherwise the first of SDL's
// preferred locales (the system's list on a phone or a desktop without those variables).
PreferredLocale preferredLocale();

// The locale of the first set variable of these, in this order: a value such as
// "tr_TR.UTF-8@euro" gives "tr" and "TR"; "C" or "POSIX" give neither. Empty when none is set.
std::optional<PreferredLocale> localeOfVariables(const char* lcAll, const char* lcMessages, const char* lang);

// The platform's per-app writable folder (SDL's pref path), without a trailing separator;
// empty when the platform has none.
std::string persistentDataFolder();

}  // namespace rps
