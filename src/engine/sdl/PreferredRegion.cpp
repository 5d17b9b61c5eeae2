#include "engine/sdl/PreferredRegion.h"

#include <SDL.h>

#include <cctype>

#if defined(__EMSCRIPTEN__)
#include "engine/web/DataFolder.h"
#endif

namespace rps {

PreferredLocale preferredLocale() {
  PreferredLocale out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (SDL_Locale* l = locales; l->language; ++l) {
    out.language = l->language;
    out.country = l->country ? l->country : "";
    break;
  }
  SDL_free(locales);
  for (char& c : out.language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : out.country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string persistentDataFolder() {
#if defined(__EMSCRIPTEN__)
  // The folder the page keeps in the browser's storage.
  return browser::kDataFolder;
#else
  char* path = SDL_GetPrefPath("Corvella", "RockPaperScissors");
  if (!path) return {};
  std::string folder = path;
  SDL_free(path);
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
#endif
}

}  // namespace rps
