#pragma once
// Pictures drawn ahead on threads of their own: a screen's pictures, hidden ones too (a panel
// that opens later, the versus screen), are rasterised while the game runs, so that the frame
// that first shows one only makes its texture. What the thread makes is exactly what the
// caller would have made; a picture asked for before the thread has started on it is left to
// the caller, one it is drawing is waited for.
#include <SDL_surface.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/sdl/SurfaceFacts.h"

namespace rps {

class SurfaceWarmer {
 public:
  using Key = std::tuple<std::string, int, int>;  // file, width, height
  // Draws the picture of a key: a new surface (with its facts where they are found with it), or
  // none. Called on the warmer's threads, several at once.
  using Draw = std::function<DrawnSurface(const Key&)>;

  // Surfaces drawn and not yet taken, with those being drawn, hold at most `heldBytes`: the
  // first queued picture that fits in what is left is drawn next, and one larger than all of it
  // is not drawn ahead at all. `threads` draw at once.
  SurfaceWarmer(Draw draw, std::size_t heldBytes, int threads = 1);
  ~SurfaceWarmer();
  SurfaceWarmer(const SurfaceWarmer&) = delete;
  SurfaceWarmer& operator=(const SurfaceWarmer&) = delete;

  // Queues the picture unless it is queued, being drawn or drawn.
  void ask(const Key& key);
  // The drawn surface of the key, for the caller to free; null when the caller is to draw it
  // itself (never asked, still queued — it is taken off the queue — or drawn as nothing).
  DrawnSurface take(const Key& key);
  // Whether the key's picture is drawn and waits to be taken.
  bool drawn(const Key& key);
  // Forgets what is queued and frees what was drawn and not taken.
  void drop();

 private:
  enum class State { Queued, Drawing, Drawn };
  struct Entry {
    State state = State::Queued;
    DrawnSurface drawn;
  };
  void work();
  // The first queued key whose picture fits beside those held; the queue's end when none does.
  std::deque<Key>::iterator nextFitting();
  static std::size_t bytesOf(const SDL_Surface* surface);
  // What the picture of a key holds once drawn: four bytes a pixel.
  static std::size_t bytesOf(const Key& key);

  Draw draw_;
  std::size_t heldBytesLimit_;
  std::size_t heldBytes_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Key> queue_;
  std::map<Key, Entry> entries_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace rps
