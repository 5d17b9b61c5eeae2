/*
 * Judges SVG text with regular expressions instead of parsing the XML. Both public functions cut
 * out the opening svg tag first and read its attributes from there, while the search for undrawn
 * elements covers the whole text. The size check stops at its first problem; the element search
 * goes on and adds one line for each name it finds.
 */
#include "SvgCheck.h"

#include <array>
#include <optional>
#include <regex>
#include <sstream>

namespace {

// The opening <svg ...> tag, or empty when there is none.
std::string svgTag(const std::string& text) {
  static const std::regex tag(R"(<svg\b[^>]*>)");
  std::smatch match;
  return std::regex_search(text, match, tag) ? match.str() : std::string();
}

std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
  // The leading whitespace keeps width from matching inside stroke-width. The name goes in
  // unescaped, so it must hold no regex characters.
  const std::regex pattern("\\s" + name + R"(\s*=\s*["']([^"']*)["'])");
  std::smatch match;
  if (!std::regex_search(tag, match, pattern)) return std::nullopt;
  return match[1].str();
}

// A plain length in user units; "100%" or "10mm" give nothing.
std::optional<double> plainNumber(const std::string& value) {
  std::istringstream in(value);
  double number = 0;
  std::string rest;
  if (!(in >> number)) return std::nullopt;
  // The next word, if there is one, must be px: "24 px" gives 24, "10 mm" gives nothing.
  if (in >> rest && rest != "px") return std::nullopt;
  return number;
}

void checkSize(const std::string& tag, std::vector<std::string>& problems) {
  auto width = attribute(tag, "width");
  auto height = attribute(tag, "height");
  auto viewBox = attribute(tag, "viewBox");
  if (!width || !height || !viewBox) {
    problems.push_back("needs width, height and viewBox on <svg>");
    return;
  }
  auto w = plainNumber(*width);
  auto h = plainNumber(*height);
  if (!w || !h) {
    problems.push_back("width and height must be plain numbers");
    return;
  }
  std::istringstream box(*viewBox);
  std::array<double, 4> v{};
  for (double& n : v) {
    if (!(box >> n)) {
      problems.push_back("viewBox needs four numbers");
      return;
    }
    // A comma directly after a number is skipped, so "0,0,24,24" reads like "0 0 24 24".
    if (box.peek() == ',') box.get();
  }
  if (v[0] != 0 || v[1] != 0 || v[2] != *w || v[3] != *h) {
    problems.push_back("viewBox must be \"0 0 " + *width + " " + *height + "\"");
  }
}

void checkUnsupported(const std::string& text, std::vector<std::string>& problems) {
  static const std::array<const char*, 9> elements = {"text", "use",     "symbol", "filter", "clipPath",
                                                      "mask", "pattern", "image",  "style"};
  for (const char* name : elements) {
    // One more character is matched after the name, so that text does not also catch textPath.
    const std::regex open(std::string("<") + name + R"([\s>/])");
    if (std::regex_search(text, open)) {
      problems.push_back(std::string("uses <") + name + ">, which the renderer does not draw");
    }
  }
  static const std::regex filterAttribute(R"(\s(filter|clip-path|mask)\s*=)");
  if (std::regex_search(text, filterAttribute)) {
    problems.push_back("uses filter, clip-path or mask attributes, which the renderer ignores");
  }
}

}  // namespace

std::vector<std::string> checkSvg(const std::string& text) {
  std::vector<std::string> problems;
  const std::string tag = svgTag(text);
  if (tag.empty()) {
    problems.push_back("no <svg> element");
    return problems;
  }
  checkSize(tag, problems);
  checkUnsupported(text, problems);
  return problems;
}

bool declaresEmptySize(const std::string& text) {
  const std::string tag = svgTag(text);
  for (const char* name : {"width", "height"}) {
    auto value = attribute(tag, name);
    // Missing or unplain values, such as "100%", are passed over here; checkSvg is what reports
    // them.
    if (!value) continue;
    auto number = plainNumber(*value);
    if (number && *number <= 0) return true;
  }
  return false;
}
