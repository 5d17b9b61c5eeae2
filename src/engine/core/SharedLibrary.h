#pragma once
// A library the game opens itself instead of linking it, and its functions found by name.
#include <SDL_error.h>
#include <SDL_loadso.h>
#include <dlfcn.h>

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace rps::sharedlibrary {

// Where the symbols of a library and of the libraries it brings are looked up first.
enum class Lookup {
  // In what the game has loaded already, as for a library the game links.
  GameFirst,
  // In its own libraries: a library that brings a tree of its own (libcurl brings some thirty)
  // then finds each of their symbols there instead of after the seventy libraries the game has
  // loaded, so it loads faster. Only for a library whose dependencies share no state with the
  // game through their symbols. The sanitizers refuse such a load, so their builds look up as
  // for GameFirst.
  OwnFirst,
};

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The library of that file name; null, with the reason in SDL's error, when it cannot be opened.
inline void* open(const char* name, Lookup lookup) {
#if defined(__EMSCRIPTEN__)
  // The browser build links every library into the game (a page opens no libraries at run
  // time): there is nothing to open, and each library's table is filled with the linked
  // functions themselves.
  (void)name;
  (void)lookup;
  static char linkedIn;
  return &linkedIn;
#else
#if defined(RTLD_DEEPBIND)
  if (lookup == Lookup::OwnFirst && !kSanitized) {
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (!library) SDL_SetError("%s", dlerror());
    return library;
  }
#endif
  (void)lookup;
  return SDL_LoadObject(name);
#endif
}

// The first of the file names that opens (one per platform); null, with SDL's error, when none.
inline void* openFirstOf(std::initializer_list<const char*> names, Lookup lookup = Lookup::GameFirst) {
  for (const char* name : names)
    if (void* library = open(name, lookup)) return library;
  return nullptr;
}

// A library opened the first time the game needs it and kept for the rest of the run, with its
// functions found by `findAll` (which adds the name of each missing one to its list). The
// first call, from whichever thread, opens it while any others wait; every later call gives
// its answer.
class OpenedOnce {
 public:
  using FindAll = bool (*)(void* library, std::string& missing);
  OpenedOnce(const char* title, std::initializer_list<const char*> names, FindAll findAll,
             Lookup lookup = Lookup::GameFirst)
      : title_(title), names_(names.begin(), names.end()), findAll_(findAll), lookup_(lookup) {}

  // False, with the reason in `error`, when the library cannot be opened or lacks a function.
  bool open(std::string& error) {
    std::call_once(once_, [this] {
      for (const char* name : names_)
        if ((library_ = sharedlibrary::open(name, lookup_))) break;
      if (!library_) {
        failure_ = std::string(title_) + " cannot be loaded: " + SDL_GetError();
      } else if (std::string missing; !findAll_(library_, missing)) {
        failure_ = std::string(title_) + " lacks " + missing;
        SDL_UnloadObject(library_);
        library_ = nullptr;
      }
    });
    error = failure_;
    return library_ != nullptr;
  }

 private:
  const char* title_;
  std::vector<const char*> names_;
  FindAll findAll_;
  Lookup lookup_;
  std::once_flag once_;
  void* library_ = nullptr;
  std::string failure_;
};

// Finds `name` in `library`; a missing one is added to `missing`, the list the error names.
template <typename Function>
bool find(void* library, const char* name, Function& out, std::string& missing) {
  out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  if (!out) missing += std::string(missing.empty() ? "" : ", ") + name;
  return out != nullptr;
}

}  // namespace rps::sharedlibrary
