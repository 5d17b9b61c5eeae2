/*
 * Sends each message to the installed sink, or to stderr as a level letter and the text when none
 * is set. Trace messages are dropped before either unless tracing is on.
 */
#include "platform/Log.h"

#include <cstdio>
#include <string>

namespace rps::log {
namespace {
Sink& sink() {
  // Built on first use, so logging from another static's constructor works too.
  static Sink current;
  return current;
}
bool& tracingFlag() {
  static bool on = false;
  return on;
}
void write(Level level, std::string_view text) {
  if (level == Level::Trace && !tracingFlag()) return;
  if (sink()) {
    sink()(level, text);
    return;
  }
  // A view need not end in a null, so its length goes in as the precision.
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
