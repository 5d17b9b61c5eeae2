#pragma once
// Locale-dependent casing of UTF-8 text. Locale ids are ICU-style ("tr_TR", "en_US"); the empty
// id is the root locale, whose rules are the same everywhere (invariant casing). Bytes that are
// not UTF-8 become U+FFFD.
#include <string>
#include <string_view>

namespace rps::text {

// The device's locale, set once at start-up from the region; empty until then.
void setDeviceLocale(std::string localeId);
std::string deviceLocale();

std::string toUpper(std::string_view utf8, const std::string& localeId);
std::string toLower(std::string_view utf8, const std::string& localeId);

std::string toUpperForDevice(std::string_view utf8);
std::string toLowerForDevice(std::string_view utf8);
std::string toLowerInvariant(std::string_view utf8);

}  // namespace rps::text
