#pragma once
// A library the game opens itself (SDL_LoadObject) instead of linking it, and its functions
// found by name.
#include <SDL_loadso.h>

#include <initializer_list>
#include <string>

namespace rps::sharedlibrary {

// The first of the file names that opens (one per platform); null, with SDL's error, when none.
inline void* openFirstOf(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (void* library = SDL_LoadObject(name)) return library;
  return nullptr;
}

// Finds `name` in `library`; a missing one is added to `missing`, the list the error names.
template <typename Function>
bool find(void* library, const char* name, Function& out, std::string& missing) {
  out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  if (!out) missing += std::string(missing.empty() ? "" : ", ") + name;
  return out != nullptr;
}

}  // namespace rps::sharedlibrary
