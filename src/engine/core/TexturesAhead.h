#pragma once
// Textures made ahead of their first draw, a little each frame: the pictures of a screen's
// hidden panels and of what opens over it later (an advert) are made while the screen runs, so
// that the frame that first shows one does not spend the time. Only pictures whose pixels are
// already prepared aside are made (see Texture::preparedAhead): making one then costs a copy,
// not a drawing. Textures made ahead since the screen opened hold at most a stated budget.
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Texture.h"

namespace rps {

class TexturesAhead {
 public:
  // What textures made ahead for one screen hold at most (four bytes a pixel).
  static constexpr std::size_t kBudgetBytes = 48u << 20;
  using Clock = std::chrono::steady_clock;

  // Queues a texture to be made ahead, unless it is queued or made; one made, asked for or gone
  // by the time its turn comes is passed over.
  void add(const TextureRef& texture);
  // A new screen opened: its textures count afresh against the budget, and the textures of the
  // screen left that nobody holds any more leave the queue.
  void screenOpened();
  // Makes queued textures whose pixels are prepared, in the order queued: at least one, then
  // more while `seconds` have not passed since the call and the budget allows. Those not yet
  // prepared are asked for again (a screen load drops what was prepared) and wait.
  void make(double seconds);
  std::size_t queued() const { return queue_.size(); }
  std::size_t madeBytes() const { return madeBytes_; }

 private:
  std::vector<std::weak_ptr<const Texture>> queue_;
  std::size_t madeBytes_ = 0;
};

}  // namespace rps
