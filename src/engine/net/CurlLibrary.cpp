#include "engine/net/CurlLibrary.h"

#include <SDL_loadso.h>

#include <mutex>

#include "engine/core/SharedLibrary.h"

namespace rps::curl {
namespace {

// The library's file on the platforms the game builds for (a desktop, a phone's package).
constexpr std::initializer_list<const char*> kLibraryNames = {"libcurl.so.4", "libcurl.so"};

bool findAll(void* library, Api& api, std::string& missing) {
  bool all = true;
  all &= sharedlibrary::find(library, "curl_global_init", api.global_init, missing);
  all &= sharedlibrary::find(library, "curl_global_cleanup", api.global_cleanup, missing);
  all &= sharedlibrary::find(library, "curl_easy_init", api.easy_init, missing);
  all &= sharedlibrary::find(library, "curl_easy_cleanup", api.easy_cleanup, missing);
  all &= sharedlibrary::find(library, "curl_easy_setopt", api.easy_setopt, missing);
  all &= sharedlibrary::find(library, "curl_easy_getinfo", api.easy_getinfo, missing);
  all &= sharedlibrary::find(library, "curl_easy_strerror", api.easy_strerror, missing);
  all &= sharedlibrary::find(library, "curl_multi_init", api.multi_init, missing);
  all &= sharedlibrary::find(library, "curl_multi_cleanup", api.multi_cleanup, missing);
  all &= sharedlibrary::find(library, "curl_multi_setopt", api.multi_setopt, missing);
  all &= sharedlibrary::find(library, "curl_multi_add_handle", api.multi_add_handle, missing);
  all &= sharedlibrary::find(library, "curl_multi_remove_handle", api.multi_remove_handle, missing);
  all &= sharedlibrary::find(library, "curl_multi_perform", api.multi_perform, missing);
  all &= sharedlibrary::find(library, "curl_multi_poll", api.multi_poll, missing);
  all &= sharedlibrary::find(library, "curl_multi_info_read", api.multi_info_read, missing);
  all &= sharedlibrary::find(library, "curl_multi_strerror", api.multi_strerror, missing);
  std::string older;
  sharedlibrary::find(library, "curl_multi_wakeup", api.multi_wakeup, older);
  return all;
}

// The library, opened once and kept for the rest of the run, by whichever thread asks first
// while the others wait.
class Opener {
 public:
  const Api* get(std::string& error) {
    std::call_once(once_, [this] { open(); });
    error = failure_;
    return failure_.empty() ? &api_ : nullptr;
  }

 private:
  void open() {
    void* library = nullptr;
    library = sharedlibrary::openFirstOf(kLibraryNames, sharedlibrary::Lookup::OwnFirst);
    if (!library) {
      failure_ = std::string("libcurl cannot be loaded: ") + SDL_GetError();
    } else if (std::string missing; !findAll(library, api_, missing)) {
      failure_ = "libcurl lacks " + missing;
      SDL_UnloadObject(library);
    } else if (api_.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      // Its own start (the TLS library's) is made here too, off the game's thread when it is
      // opened ahead; it is counted, so each web client still starts and ends it once more.
      failure_ = "libcurl does not start";
    }
  }

  std::once_flag once_;
  Api api_{};
  std::string failure_;
};

Opener& opener() {
  static Opener instance;
  return instance;
}

}  // namespace

const Api* api(std::string& error) { return opener().get(error); }

}  // namespace rps::curl
