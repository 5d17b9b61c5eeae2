#include "engine/core/TexturesAhead.h"

#include <algorithm>

namespace rps {

void TexturesAhead::add(const TextureRef& texture) {
  if (!texture || !texture->pending()) return;
  const bool queued = std::any_of(queue_.begin(), queue_.end(), [&texture](const std::weak_ptr<const Texture>& weak) {
    return !weak.owner_before(texture) && !texture.owner_before(weak);
  });
  if (!queued) queue_.push_back(texture);
}

void TexturesAhead::screenOpened() {
  madeBytes_ = 0;
  std::erase_if(queue_, [](const std::weak_ptr<const Texture>& weak) {
    auto texture = weak.lock();
    return !texture || !texture->pending();
  });
}

void TexturesAhead::make(double seconds) {
  const Clock::time_point start = Clock::now();
  bool madeOne = false;
  for (auto it = queue_.begin(); it != queue_.end();) {
    auto texture = it->lock();
    if (!texture || !texture->pending()) {
      it = queue_.erase(it);
      continue;
    }
    if (!texture->preparedAhead()) {
      texture->prepare();
      ++it;
      continue;
    }
    const std::size_t bytes =
        4u * static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height());
    if (madeBytes_ + bytes > kBudgetBytes) {
      ++it;
      continue;
    }
    if (madeOne && std::chrono::duration<double>(Clock::now() - start).count() >= seconds) return;
    texture->data();
    madeBytes_ += bytes;
    madeOne = true;
    it = queue_.erase(it);
  }
}

}  // namespace rps
