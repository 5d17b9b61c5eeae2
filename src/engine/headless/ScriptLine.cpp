#include "engine/headless/ScriptLine.h"

#include <cmath>
#include <cstdlib>

namespace rps::script {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The carriage return counts as a blank, so scripts with Windows line ends read the same.
std::string trim(std::string_view s) {
  auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  auto end = s.find_last_not_of(" \t\r");
  return std::string(s.substr(begin, end - begin + 1));
}

// Whether a word is written as a number (a sign, a digit or a point first), so that words such
// as "inf" or "nan" stay text.
bool looksLikeNumber(const std::string& word) { return !word.empty() && word.find_first_of("+-.0123456789") == 0; }

// A number written in plain decimals, with an exponent or not: no hexadecimal, no "inf" or
// "nan", no blanks (strtod would take them all).
bool isPlainDecimal(const std::string& text) {
  std::size_t i = 0;
  auto digits = [&text, &i] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool whole = digits();
  bool fraction = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (!whole && !fraction) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

}  // namespace

std::string commandOf(std::string_view line, bool firstLine) {
  if (firstLine && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) line.remove_prefix(kByteOrderMark.size());
  // The cut comes before any look at quotes, so a '#' inside quoted text ends the command too.
  // Without one, find gives npos and the whole line stays.
  return trim(line.substr(0, line.find('#')));
}

Words split(const std::string& command) {
  auto end = command.find_first_of(" \t");
  if (end == std::string::npos) return {command, {}};
  return {command.substr(0, end), trim(std::string_view(command).substr(end))};
}

bool parseSeconds(const std::string& text, double& seconds, std::string& error) {
  char* end = nullptr;
  const double value = isPlainDecimal(text) ? std::strtod(text.c_str(), &end) : 0;
  if (end == nullptr || *end != '\0' || !std::isfinite(value)) {
    error = "'" + text + "' is not a number of seconds";
    return false;
  }
  if (value < 0 || value > kMaxSeconds) {
    error = "'" + text + "' is not between 0 and " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds";
    return false;
  }
  seconds = value;
  return true;
}

bool parseUntil(const std::string& rest, UntilArguments& arguments, std::string& error) {
  std::string text = rest;
  std::string timeout;
  if (!text.empty() && text.front() == '"') {
    auto close = text.find('"', 1);
    if (close == std::string::npos) {
      error = "the quoted text has no closing quote";
      return false;
    }
    timeout = trim(std::string_view(text).substr(close + 1));
    text = text.substr(1, close - 1);
  } else if (auto space = text.find_last_of(" \t");
             space != std::string::npos && looksLikeNumber(text.substr(space + 1))) {
    timeout = text.substr(space + 1);
    text = trim(std::string_view(text).substr(0, space));
  }
  if (text.empty()) {
    error = "until needs a text to wait for";
    return false;
  }
  arguments.text = text;
  arguments.timeout = kDefaultTimeout;
  if (!timeout.empty() && !parseSeconds(timeout, arguments.timeout, error)) {
    error = "the time-out " + error;
    return false;
  }
  return true;
}

bool checkName(const std::string& name, std::string& error) {
  if (name.empty()) {
    error = "an object name is needed";
    return false;
  }
  std::size_t start = 0;
  for (;;) {
    auto slash = name.find('/', start);
    // The first test catches an empty part at the front or between two slashes. The second catches
    // one at the end: for "a/" start has reached 2, the name's size.
    if (slash == start || (slash == std::string::npos && start == name.size())) {
      error = "'" + name + "' is not an object name or a path OUTER/INNER";
      return false;
    }
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

bool checkArguments(const Words& words, std::string& error) {
  if (words.verb == "wait") {
    double seconds = 0;
    return parseSeconds(words.rest, seconds, error);
  }
  if (words.verb == "until") {
    UntilArguments arguments;
    return parseUntil(words.rest, arguments, error);
  }
  if (words.verb == "tap" || words.verb == "press" || words.verb == "release" || words.verb == "print") {
    return checkName(words.rest, error);
  }
  return true;
}

}  // namespace rps::script
