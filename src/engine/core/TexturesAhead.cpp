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

std::size_t TexturesAhead::unshownBytes() {
  std::erase_if(unshown_, [](const Made& made) {
    auto texture = made.texture.lock();
    return !texture || texture->drawn() || !texture->made();
  });
  std::size_t bytes = 0;
  for (const Made& made : unshown_) bytes += made.bytes;
  return bytes;
}

void TexturesAhead::screenOpened() {
  unshownBytes();
  std::erase_if(queue_, [](const std::weak_ptr<const Texture>& weak) {
    auto texture = weak.lock();
    return !texture || !texture->pending();
  });
}

double TexturesAhead::timeAfter(double frameSeconds) {
  return std::max(0.0, std::min(kSecondsAFrame, kQuietFrameSeconds - frameSeconds));
}

void TexturesAhead::make(double seconds) {
  const Clock::time_point start = Clock::now();
  if (queue_.empty() || seconds <= 0) return;
  std::size_t unshown = unshownBytes();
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
    if (unshown + bytes > kBudgetBytes) {
      ++it;
      continue;
    }
    if (madeOne && std::chrono::duration<double>(Clock::now() - start).count() >= seconds) return;
    texture->data();
    if (texture->made()) unshown_.push_back({texture, bytes});
    unshown += bytes;
    madeOne = true;
    it = queue_.erase(it);
  }
}

}  // namespace rps
