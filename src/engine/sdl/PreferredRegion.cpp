#include "engine/sdl/PreferredRegion.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#if defined(__EMSCRIPTEN__)
#include "engine/web/DataFolder.h"
#endif

namespace rps {

namespace {

PreferredLocale cased(PreferredLocale locale) {
  for (char& c : locale.language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : locale.country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return locale;
}

bool letters(const std::string& s, std::size_t least, std::size_t most) {
  return s.size() >= least && s.size() <= most &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// "language[_COUNTRY][.codeset][@modifier]"; anything else names no locale.
PreferredLocale parsed(const std::string& value) {
  const std::string name = value.substr(0, value.find_first_of(".@"));
  const std::size_t bar = name.find('_');
  PreferredLocale out{name.substr(0, bar), bar == std::string::npos ? std::string() : name.substr(bar + 1)};
  if (!letters(out.language, 2, 3)) return {};
  if (!out.country.empty() && !letters(out.country, 2, 2)) out.country.clear();
  return cased(out);
}

}  // namespace

std::optional<PreferredLocale> localeOfVariables(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (!value || !*value) continue;
    const std::string text = value;
    if (text == "C" || text == "POSIX") return PreferredLocale{};
    return parsed(text);
  }
  return std::nullopt;
}

PreferredLocale preferredLocale() {
  if (auto fromVariables = localeOfVariables(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")))
    return *fromVariables;
  PreferredLocale out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (SDL_Locale* l = locales; l->language; ++l) {
    out.language = l->language;
    out.country = l->country ? l->country : "";
    break;
  }
  SDL_free(locales);
  return cased(out);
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
