#pragma once
// Libraries opened on a thread of their own while the game goes on, one after another in the
// order given; whatever needs one first waits only for what is left of its opening (each opens
// once, whoever asks first). The thread is waited for when this goes: a run keeps one until it
// ends, since a process that ends while a library is still starting (a TLS library's own
// start, say) can crash. A browser build has no threads and links its libraries in: they are
// "opened" at once, here.
#include <functional>
#include <thread>
#include <vector>

namespace rps {

class LibrariesAhead {
 public:
#if defined(__EMSCRIPTEN__)
  explicit LibrariesAhead(const std::vector<std::function<void()>>& opens) {
    for (const auto& open : opens) open();
  }
#else
  explicit LibrariesAhead(std::vector<std::function<void()>> opens)
      : thread_([opens = std::move(opens)] {
          for (const auto& open : opens) open();
        }) {}
  ~LibrariesAhead() { thread_.join(); }
#endif
  LibrariesAhead(const LibrariesAhead&) = delete;
  LibrariesAhead& operator=(const LibrariesAhead&) = delete;
  LibrariesAhead(LibrariesAhead&&) = delete;
  LibrariesAhead& operator=(LibrariesAhead&&) = delete;

#if !defined(__EMSCRIPTEN__)
 private:
  std::thread thread_;
#endif
};

}  // namespace rps
