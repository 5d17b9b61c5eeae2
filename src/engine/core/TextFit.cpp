#include "engine/core/TextFit.h"

#include <algorithm>
#include <vector>

namespace rps {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // U+2026

// Byte offsets where a UTF-8 character begins, and the text's end.
std::vector<std::size_t> characterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(text.size());
  return starts;
}

std::string cut(const std::string& text, std::size_t bytes) {
  std::string start = text.substr(0, bytes);
  while (!start.empty() && start.back() == ' ') start.pop_back();
  return start + kEllipsis;
}

}  // namespace

FittedText fitText(const std::string& text, float width, float smallest,
                   const std::function<float(const std::string&)>& widthOf) {
  const float full = widthOf(text);
  if (full <= width || width <= 0) return {text, 1};
  if (full * smallest <= width) return {text, width / full};

  // The longest start that fits at the smallest size, found by halving.
  const std::vector<std::size_t> starts = characterStarts(text);
  std::size_t low = 0, high = starts.size() - 1;  // characters kept: `low` fits, `high` does not
  while (high - low > 1) {
    std::size_t mid = (low + high) / 2;
    if (widthOf(cut(text, starts[mid])) * smallest <= width)
      low = mid;
    else
      high = mid;
  }
  std::string shown = cut(text, starts[low]);
  return {shown, std::min(smallest, width / widthOf(shown))};
}

}  // namespace rps
