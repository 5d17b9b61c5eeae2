#pragma once
// Texts for the rows of parameterised tests. ctest names a row by what its PrintTo writes, so a
// row prints its own values (never its bytes) and two rows of one table never print alike.
#include <cstdio>
#include <string>
#include <string_view>

namespace rps::testing {

// The text in quotes, with control characters written as \xNN so a name stays on one line.
inline std::string caseText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace rps::testing
