#include "engine/sdl/FontLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace rps::fonts {
namespace {

// The library's file on the platforms the game builds for (a desktop, a phone's package).
constexpr std::initializer_list<const char*> kLibraryNames = {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"};

Api loaded{};

#if defined(__EMSCRIPTEN__)
// Linked in (the browser build): the functions themselves.
bool findAll(void* /*library*/, std::string& /*missing*/) {
  loaded = {.Init = TTF_Init,
            .Quit = TTF_Quit,
            .OpenFontRW = TTF_OpenFontRW,
            .CloseFont = TTF_CloseFont,
            .SetFontOutline = TTF_SetFontOutline,
            .SetFontWrappedAlign = TTF_SetFontWrappedAlign,
            .RenderUTF8_Blended = TTF_RenderUTF8_Blended,
            .RenderUTF8_Blended_Wrapped = TTF_RenderUTF8_Blended_Wrapped};
  return true;
}
#else
bool findAll(void* library, std::string& missing) {
  bool all = true;
  all &= sharedlibrary::find(library, "TTF_Init", loaded.Init, missing);
  all &= sharedlibrary::find(library, "TTF_Quit", loaded.Quit, missing);
  all &= sharedlibrary::find(library, "TTF_OpenFontRW", loaded.OpenFontRW, missing);
  all &= sharedlibrary::find(library, "TTF_CloseFont", loaded.CloseFont, missing);
  all &= sharedlibrary::find(library, "TTF_SetFontOutline", loaded.SetFontOutline, missing);
  all &= sharedlibrary::find(library, "TTF_SetFontWrappedAlign", loaded.SetFontWrappedAlign, missing);
  all &= sharedlibrary::find(library, "TTF_RenderUTF8_Blended", loaded.RenderUTF8_Blended, missing);
  all &= sharedlibrary::find(library, "TTF_RenderUTF8_Blended_Wrapped", loaded.RenderUTF8_Blended_Wrapped, missing);
  return all;
}
#endif

}  // namespace

bool open(std::string& error) {
  // Kept for the rest of the run: fonts and the texts drawn from them come from it. A window
  // opens it ahead on a thread while the game's thread may already ask.
  static sharedlibrary::OpenedOnce library("SDL_ttf", kLibraryNames, findAll);
  return library.open(error);
}

const Api& api() { return loaded; }

}  // namespace rps::fonts
