#include "engine/sdl/SurfaceWarmer.h"

#include <algorithm>
#include <utility>

namespace rps {

SurfaceWarmer::SurfaceWarmer(Draw draw, std::size_t heldBytes, int threads)
    : draw_(std::move(draw)), heldBytesLimit_(heldBytes) {
  for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { work(); });
}

SurfaceWarmer::~SurfaceWarmer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  drop();
}

std::size_t SurfaceWarmer::bytesOf(const SDL_Surface* surface) {
  return surface ? static_cast<std::size_t>(surface->h) * static_cast<std::size_t>(surface->pitch) : 0;
}

std::size_t SurfaceWarmer::bytesOf(const Key& key) {
  return 4 * static_cast<std::size_t>(std::max(0, std::get<1>(key))) *
         static_cast<std::size_t>(std::max(0, std::get<2>(key)));
}

std::deque<SurfaceWarmer::Key>::iterator SurfaceWarmer::nextFitting() {
  return std::find_if(queue_.begin(), queue_.end(),
                      [this](const Key& key) { return heldBytes_ + bytesOf(key) <= heldBytesLimit_; });
}

void SurfaceWarmer::ask(const Key& key) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || entries_.contains(key) || bytesOf(key) > heldBytesLimit_) return;
    entries_[key] = Entry{};
    queue_.push_back(key);
  }
  changed_.notify_all();
}

DrawnSurface SurfaceWarmer::take(const Key& key) {
  std::unique_lock lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return {};
  if (it->second.state == State::Queued) {
    std::erase(queue_, key);
    entries_.erase(it);
    return {};
  }
  changed_.wait(lock, [&] { return it->second.state == State::Drawn; });
  DrawnSurface drawn = std::move(it->second.drawn);
  heldBytes_ -= bytesOf(drawn.surface);
  entries_.erase(it);
  lock.unlock();
  changed_.notify_all();  // room for more
  return drawn;
}

bool SurfaceWarmer::drawn(const Key& key) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.state == State::Drawn;
}

void SurfaceWarmer::drop() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  // The one being drawn stays, for whoever takes it.
  std::erase_if(entries_, [this](auto& entry) {
    if (entry.second.state == State::Drawing) return false;
    heldBytes_ -= bytesOf(entry.second.drawn.surface);
    SDL_FreeSurface(entry.second.drawn.surface);
    return true;
  });
}

void SurfaceWarmer::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || nextFitting() != queue_.end(); });
    if (stopping_) return;
    auto next = nextFitting();
    Key key = *next;
    queue_.erase(next);
    entries_[key].state = State::Drawing;
    heldBytes_ += bytesOf(key);  // held from now on, so that the other threads leave room for it
    lock.unlock();
    DrawnSurface drawn = draw_(key);
    lock.lock();
    Entry& entry = entries_[key];
    entry.state = State::Drawn;
    heldBytes_ = heldBytes_ - bytesOf(key) + bytesOf(drawn.surface);
    entry.drawn = std::move(drawn);
    changed_.notify_all();
  }
}

}  // namespace rps
