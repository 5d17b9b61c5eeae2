#include "engine/net/CurlLibrary.h"

#include <SDL_loadso.h>

#include <mutex>
#include <thread>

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
  all &= sharedlibrary::find(library, "curl_multi_add_handle", api.multi_add_handle, missing);
  all &= sharedlibrary::find(library, "curl_multi_remove_handle", api.multi_remove_handle, missing);
  all &= sharedlibrary::find(library, "curl_multi_perform", api.multi_perform, missing);
  all &= sharedlibrary::find(library, "curl_multi_poll", api.multi_poll, missing);
  all &= sharedlibrary::find(library, "curl_multi_info_read", api.multi_info_read, missing);
  all &= sharedlibrary::find(library, "curl_multi_strerror", api.multi_strerror, missing);
  return all;
}

// The library, opened once and kept for the rest of the run.
class Opener {
 public:
  Opener() = default;
  Opener(const Opener&) = delete;
  Opener& operator=(const Opener&) = delete;
  Opener(Opener&&) = delete;
  Opener& operator=(Opener&&) = delete;
  ~Opener() { waitForThread(); }

  void startThread() {
    std::lock_guard lock(mutex_);
    if (started_) return;
    started_ = true;
    thread_ = std::thread([this] { std::call_once(once_, [this] { open(); }); });
  }

  const Api* get(std::string& error) {
    {
      std::lock_guard lock(mutex_);
      started_ = true;
    }
    std::call_once(once_, [this] { open(); });
    waitForThread();
    error = failure_;
    return failure_.empty() ? &api_ : nullptr;
  }

  void waitForThread() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) thread_.join();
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
      // Its own start (the TLS library's) is made here too, off the game's thread; it is
      // counted, so each web client still starts and ends it once more.
      failure_ = "libcurl does not start";
    }
  }

  std::mutex mutex_;
  std::once_flag once_;
  std::thread thread_;
  bool started_ = false;
  Api api_{};
  std::string failure_;
};

Opener& opener() {
  static Opener instance;
  return instance;
}

}  // namespace

OpenAhead::OpenAhead() { opener().startThread(); }

OpenAhead::~OpenAhead() { opener().waitForThread(); }

const Api* api(std::string& error) { return opener().get(error); }

}  // namespace rps::curl
