#include "engine/sdl/RuntimeHint.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/Runtime.h"

namespace rps {

void setRuntimeHint(const char* name, const char* value) {
  const char* was = SDL_GetHint(name);
  std::optional<std::string> before = was ? std::optional<std::string>(was) : std::nullopt;
  SDL_SetHint(name, value);
  Runtime::get().undoOnReset([hint = std::string(name), before = std::move(before)] {
    SDL_SetHint(hint.c_str(), before ? before->c_str() : nullptr);
  });
}

}  // namespace rps
