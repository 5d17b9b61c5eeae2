/*
 * Reads and writes a text table of picture sizes, with a name, a width and a height to a line.
 * Both directions accept only whole sides from 1 to kLargestSide. On the first bad entry they set
 * the error and give up everything gathered so far.
 */
#include "engine/core/PictureIndex.h"

#include <charconv>
#include <cmath>

namespace rps::pictureindex {
namespace {

// The largest side an index holds: far above any drawing of the game.
constexpr int kLargestSide = 1 << 20;

// Takes one field off the front of rest: from "a 12 8" it returns "a" and leaves " 12 8". With
// nothing left, both are empty.
std::string_view nextField(std::string_view& rest) {
  std::size_t start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  std::size_t end = rest.find_first_of(" \t", start);
  std::string_view field = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return field;
}

bool wholeSide(std::string_view field, float& side) {
  int value = 0;
  auto [end, failure] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The number must fill the field: from_chars would read 12 out of "12.5", but its end then falls
  // short. An empty field fails as well, which is how a line with too few fields is caught.
  if (failure != std::errc{} || end != field.data() + field.size() || value <= 0 || value > kLargestSide) return false;
  side = static_cast<float>(value);
  return true;
}

bool wholeSide(float side) { return side > 0 && side <= kLargestSide && std::floor(side) == side; }

}  // namespace

std::optional<Sizes> parse(std::string_view text, std::string& error) {
  Sizes sizes;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counts blank and # lines too, so an error names the line's place in the whole text, starting
    // from 1.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    std::string_view rest = line;
    std::string_view name = nextField(rest);
    SvgSize size;
    const bool whole = wholeSide(nextField(rest), size.width) && wholeSide(nextField(rest), size.height);
    if (!whole || !nextField(rest).empty()) {
      error = "line " + std::to_string(number) + " is not a name, a width and a height";
      return std::nullopt;
    }
    if (!sizes.emplace(std::string(name), size).second) {
      error = "line " + std::to_string(number) + " names " + std::string(name) + " a second time";
      return std::nullopt;
    }
  }
  return sizes;
}

std::string write(const Sizes& sizes, std::string_view header, std::string& error) {
  std::string text;
  while (!header.empty()) {
    std::size_t end = header.find('\n');
    text += "# ";
    text += header.substr(0, end);
    text += '\n';
    header = end == std::string_view::npos ? std::string_view{} : header.substr(end + 1);
  }
  for (const auto& [name, size] : sizes) {
    if (!wholeSide(size.width) || !wholeSide(size.height)) {
      error = name + " declares no whole size above zero";
      // An empty index with no header also gives empty text, so only the error tells the two
      // apart. Success leaves it untouched, so it should come in empty.
      return {};
    }
    text += name + ' ' + std::to_string(static_cast<int>(size.width)) + ' ' +
            std::to_string(static_cast<int>(size.height)) + '\n';
  }
  return text;
}

}  // namespace rps::pictureindex
