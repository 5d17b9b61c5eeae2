#include "engine/sdl/ImageLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace rps::image {
namespace {

// The library's file on the platforms the game builds for (a desktop, a phone's package).
constexpr std::initializer_list<const char*> kLibraryNames = {"libSDL2_image-2.0.so.0", "libSDL2_image.so"};

Api loaded{};

#if defined(__EMSCRIPTEN__)
// Linked in (the browser build): the functions themselves.
bool findAll(void* /*library*/, std::string& /*missing*/) {
  loaded = {.Load_RW = IMG_Load_RW,
            .isQOI = IMG_isQOI,
            .LoadQOI_RW = IMG_LoadQOI_RW,
            .isSVG = IMG_isSVG,
            .LoadSizedSVG_RW = IMG_LoadSizedSVG_RW,
            .SavePNG_RW = IMG_SavePNG_RW};
  return true;
}
#else
bool findAll(void* library, std::string& missing) {
  bool all = true;
  all &= sharedlibrary::find(library, "IMG_Load_RW", loaded.Load_RW, missing);
  all &= sharedlibrary::find(library, "IMG_isQOI", loaded.isQOI, missing);
  all &= sharedlibrary::find(library, "IMG_LoadQOI_RW", loaded.LoadQOI_RW, missing);
  all &= sharedlibrary::find(library, "IMG_isSVG", loaded.isSVG, missing);
  all &= sharedlibrary::find(library, "IMG_LoadSizedSVG_RW", loaded.LoadSizedSVG_RW, missing);
  all &= sharedlibrary::find(library, "IMG_SavePNG_RW", loaded.SavePNG_RW, missing);
  return all;
}
#endif

}  // namespace

const Api* api(std::string& error) {
  // Pictures are drawn ahead on a thread of their own, so the first caller may be any thread.
  static sharedlibrary::OpenedOnce library("SDL_image", kLibraryNames, findAll, sharedlibrary::Lookup::OwnFirst);
  return library.open(error) ? &loaded : nullptr;
}

}  // namespace rps::image
