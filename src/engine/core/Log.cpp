#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace rps::log {
namespace {
Sink& sink() {
  static Sink current;
  return current;
}
bool& tracingFlag() {
  static bool on = false;
  return on;
}
bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

void write(Level level, std::string_view text) {
  if (level == Level::Trace && !tracingFlag()) return;
  std::string escaped;
  if (std::any_of(text.begin(), text.end(),
                  [](char c) { return isControl(static_cast<unsigned char>(c)) || c == '\xc2'; })) {
    escaped = printable(text);
    text = escaped;
  }
  if (sink()) {
    sink()(level, text);
    return;
  }
  std::fprintf(stderr, "%c %.*s\n", levelLetter(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

void info(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }
void trace(std::string_view text) { write(Level::Trace, text); }

Sink setSink(Sink next) {
  Sink previous = std::move(sink());
  sink() = std::move(next);
  return previous;
}
void setTracing(bool on) { tracingFlag() = on; }
bool tracing() { return tracingFlag(); }

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  auto escape = [&out](unsigned char byte) {
    static const char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (isControl(byte)) {
      escape(byte);
    } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
      escape(byte);
      escape(next);
      ++i;
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

char levelLetter(Level level) {
  switch (level) {
    case Level::Info:
      return 'I';
    case Level::Warning:
      return 'W';
    case Level::Error:
      return 'E';
    case Level::Trace:
      return 'T';
  }
  return '?';
}

}  // namespace rps::log
