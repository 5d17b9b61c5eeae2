/*
 * Builds JSON by appending to one string. empty_ holds one flag per open object or array, telling
 * whether it is still without elements, and separate uses the innermost one to place commas; each
 * close must therefore match an earlier open.
 */
#include "JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace rps::feed {

void JsonText::separate() {
  // The key has already placed the comma, so its value takes none: key a, value 1, key b gives
  // "a":1,"b": inside an object.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!empty_.empty()) {
    if (!empty_.back()) text_ += ',';
    empty_.back() = false;
  }
}

void JsonText::open(char bracket) {
  separate();
  text_ += bracket;
  empty_.push_back(true);
}

void JsonText::close(char bracket) {
  text_ += bracket;
  empty_.pop_back();
}

JsonText& JsonText::openObject() {
  open('{');
  return *this;
}

JsonText& JsonText::closeObject() {
  close('}');
  return *this;
}

JsonText& JsonText::openArray() {
  open('[');
  return *this;
}

JsonText& JsonText::closeArray() {
  close(']');
  return *this;
}

JsonText& JsonText::key(std::string_view name) {
  separate();
  quoted(name);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonText& JsonText::value(std::string_view text) {
  separate();
  quoted(text);
  return *this;
}

JsonText& JsonText::value(long long number) {
  separate();
  text_ += std::to_string(number);
  return *this;
}

void JsonText::quoted(std::string_view text) {
  // ASCII text without control characters below 0x20, quotes or backslashes needs no escaping and
  // skips the library; for other text, dump() throws on invalid UTF-8.
  const bool plain = std::all_of(text.begin(), text.end(),
                                 [](unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; });
  if (!plain) {
    // Escapes and the check of UTF-8 are nlohmann's own, so the text is what its dump() gives.
    text_ += nlohmann::json(std::string(text)).dump();
    return;
  }
  text_ += '"';
  text_ += text;
  text_ += '"';
}

}  // namespace rps::feed
