#include "engine/sdl/SystemLog.h"

#include <SDL_log.h>

#include <string>

#include "platform/Log.h"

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
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority(level), "%s", line.c_str());
  });
}

}  // namespace rps
