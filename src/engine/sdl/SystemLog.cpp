#include "engine/sdl/SystemLog.h"

#include <SDL_log.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#endif

#include <string>

#include "platform/Log.h"

#if defined(__EMSCRIPTEN__)
// A browser's console shows each line at its level, and the page's tests read them all from
// Module.gameLog.
// The body is JavaScript.
// clang-format off
EM_JS(void, rps_console_line, (char level, const char* line), {
  var text = UTF8ToString(line);
  Module.gameLog.push(text);
  var letter = String.fromCharCode(level);
  if (letter == "E")
    console.error(text);
  else if (letter == "W")
    console.warn(text);
  else
    console.log(text);
});
// clang-format on
#endif

namespace rps {
namespace {

SDL_LogPriority priority(log::Level level) {
  switch (level) {
    case log::Level::Warning:
      return SDL_LOG_PRIORITY_WARN;
    case log::Level::Error:
      return SDL_LOG_PRIORITY_ERROR;
    case log::Level::Info:
    case log::Level::Trace:
      // Trace lines are only made when asked for, so they pass the log's default priority.
      return SDL_LOG_PRIORITY_INFO;
  }
  return SDL_LOG_PRIORITY_INFO;
}

}  // namespace

void installSystemLog() {
  log::setSink([](log::Level level, std::string_view text) {
    const std::string line = std::string(1, log::levelLetter(level)) + " " + std::string(text);
#if defined(__EMSCRIPTEN__)
    rps_console_line(log::levelLetter(level), line.c_str());
    return;
#endif
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority(level), "%s", line.c_str());
  });
}

}  // namespace rps
