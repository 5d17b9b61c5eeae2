// Casing on ICU. The locale is always passed to ICU explicitly (never ICU's process default),
// so a Turkish device gets Turkish rules (i to İ, I to ı) and the root locale gives the same
// result on every device.
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Text.h"

namespace rps::text {
namespace {

// A static inside the function is built on first use, so the locale can be set or read while other
// globals are still being set up.
std::string& deviceLocaleId() {
  static std::string id;
  return id;
}

using CaseMapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// ICU is called twice: without a buffer to learn the length, then to fill one of that size. Bytes
// that are not valid UTF-8 become U+FFFD and do not fail the conversion.
std::vector<UChar> toUtf16(std::string_view utf8, UErrorCode& status) {
  int32_t length = 0;
  const auto size = static_cast<int32_t>(utf8.size());
  u_strFromUTF8WithSub(nullptr, 0, &length, utf8.data(), size, 0xFFFD, nullptr, &status);
  // The measuring call reports an overflow by design. The status has to be cleared, since ICU
  // functions do nothing when they are handed a failed one.
  if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
  // The extra unit leaves room for ICU's closing zero; the resize below cuts it off again.
  std::vector<UChar> units(static_cast<std::size_t>(length) + 1);
  u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, utf8.data(), size, 0xFFFD, nullptr,
                       &status);
  units.resize(static_cast<std::size_t>(length));
  return units;
}

// Measures and fills like toUtf16, with unpaired surrogates turned into U+FFFD.
std::string toUtf8(const std::vector<UChar>& units, UErrorCode& status) {
  int32_t length = 0;
  const auto size = static_cast<int32_t>(units.size());
  u_strToUTF8WithSub(nullptr, 0, &length, units.data(), size, 0xFFFD, nullptr, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
  std::string utf8(static_cast<std::size_t>(length) + 1, '\0');
  u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &length, units.data(), size, 0xFFFD, nullptr,
                     &status);
  utf8.resize(static_cast<std::size_t>(length));
  return utf8;
}

std::vector<UChar> mapCase(CaseMapping mapping, const std::vector<UChar>& source, const char* locale,
                           UErrorCode& status) {
  const auto size = static_cast<int32_t>(source.size());
  // The length is measured anew because casing can change it: the German ß becomes SS in upper
  // case, one unit turned into two.
  int32_t length = mapping(nullptr, 0, source.data(), size, locale, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
  std::vector<UChar> mapped(static_cast<std::size_t>(length) + 1);
  length = mapping(mapped.data(), static_cast<int32_t>(mapped.size()), source.data(), size, locale, &status);
  mapped.resize(static_cast<std::size_t>(length));
  return mapped;
}

// One status runs through all three steps, and each step is skipped once an earlier one has
// failed. Callers always get a text back: on failure it is the input, unchanged.
std::string convertCase(CaseMapping mapping, std::string_view utf8, const std::string& localeId) {
  if (utf8.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  std::vector<UChar> units = toUtf16(utf8, status);
  std::vector<UChar> mapped;
  if (U_SUCCESS(status)) mapped = mapCase(mapping, units, localeId.c_str(), status);
  std::string result;
  if (U_SUCCESS(status)) result = toUtf8(mapped, status);
  if (U_FAILURE(status)) {
    log::error(std::string("Text casing failed (") + u_errorName(status) + "); text left as it was");
    return std::string(utf8);
  }
  return result;
}

}  // namespace

void setDeviceLocale(std::string localeId) { deviceLocaleId() = std::move(localeId); }
std::string deviceLocale() { return deviceLocaleId(); }

std::string toUpper(std::string_view utf8, const std::string& localeId) {
  return convertCase(u_strToUpper, utf8, localeId);
}

std::string toLower(std::string_view utf8, const std::string& localeId) {
  return convertCase(u_strToLower, utf8, localeId);
}

// The locale is looked up at each call, so a change through setDeviceLocale affects the calls
// after it and not the texts already converted.
std::string toUpperForDevice(std::string_view utf8) { return toUpper(utf8, deviceLocaleId()); }
std::string toLowerForDevice(std::string_view utf8) { return toLower(utf8, deviceLocaleId()); }
std::string toLowerInvariant(std::string_view utf8) { return toLower(utf8, std::string()); }

}  // namespace rps::text
