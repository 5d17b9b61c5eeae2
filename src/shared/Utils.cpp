#include "shared/Utils.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/Text.h"

namespace rps {
namespace {

// In this order, each over the whole text. After upper-casing only the capital rows can still
// match; the small-letter rows are kept in their places all the same.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kFolds{{
    {"\u0130", "I"},  // İ
    {"\u0131", "i"},  // ı
    {"\u011F", "g"},  // ğ
    {"\u00D6", "O"},  // Ö
    {"\u011E", "G"},  // Ğ
    {"\u00F6", "o"},  // ö
    {"\u00DC", "U"},  // Ü
    {"\u00FC", "u"},  // ü
    {"\u015E", "S"},  // Ş
    {"\u015F", "s"},  // ş
    {"\u00C7", "C"},  // Ç
    {"\u00E7", "c"},  // ç
}};

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t at = text.find(from);
  while (at != std::string::npos) {
    text.replace(at, from.size(), to);
    at = text.find(from, at + to.size());
  }
}

}  // namespace

std::string Utils::StringReplace(const std::string& text) {
  std::string shown = text::toUpperForDevice(text);
  for (const auto& [from, to] : kFolds) replaceAll(shown, from, to);
  return shown;
}

}  // namespace rps
