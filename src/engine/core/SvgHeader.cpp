/*
 * Finds the first svg tag by plain text search, without an XML parser, and reads its size from
 * there.
 */
#include "engine/core/SvgHeader.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace rps {
namespace {
// The cast is needed because isspace is undefined for negative char values.
bool space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

float attribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    // The name must follow white space, so `stroke-width` is not taken for `width`.
    if (at == 0 || !space(tag[at - 1])) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && space(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && space(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '"') continue;
    // strtof stops at the first character outside the number: "120px" gives 120.
    return std::strtof(tag.c_str() + i + 1, nullptr);
  }
  return 0.0f;
}
}  // namespace

SvgSize declaredSvgSize(std::string_view head) {
  auto start = head.find("<svg");
  if (start == std::string_view::npos) return {};
  auto end = head.find('>', start);
  std::string tag(head.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
  return {attribute(tag, "width"), attribute(tag, "height")};
}

}  // namespace rps
