#pragma once
// Textures made ahead of their first draw, a little each frame: the pictures of a screen's
// hidden panels and of what opens over it later (an advert) are made while the screen runs, so
// that the frame that first shows one does not spend the time. Only pictures whose pixels are
// already prepared aside are made (see Texture::preparedAhead): making one then costs a copy,
// not a drawing. Textures made ahead and not drawn yet hold at most a stated budget: a panel
// that never opens keeps no more than that, one that opens gives its room to the next.
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Texture.h"

namespace rps {

class TexturesAhead {
 public:
  // What textures made ahead and not drawn yet hold at most (four bytes a pixel).
  static constexpr std::size_t kBudgetBytes = 24u << 20;
  using Clock = std::chrono::steady_clock;
  // After a frame of a window: what goes to making textures ahead at most, and only while the
  // frame itself and the making stay within half a frame at 60 a second.
  static constexpr double kSecondsAFrame = 0.004;
  static constexpr double kQuietFrameSeconds = 1.0 / 120;
  // The time to make textures ahead in after a frame that took `frameSeconds`; none after a
  // busy one.
  static double timeAfter(double frameSeconds);

  // Queues a texture to be made ahead, unless it is queued or made; one made, asked for or gone
  // by the time its turn comes is passed over.
  void add(const TextureRef& texture);
  // A new screen opened: the textures of the screen left that nobody holds any more leave the
  // queue and the budget.
  void screenOpened();
  // Makes queued textures whose pixels are prepared, in the order queued: given any time, at
  // least one, then more while `seconds` have not passed since the call and the budget allows.
  // Those not yet prepared are asked for again (a screen load drops what was prepared) and wait.
  void make(double seconds);
  std::size_t queued() const { return queue_.size(); }
  // The bytes of the textures made ahead that are still there and not drawn.
  std::size_t unshownBytes();

 private:
  struct Made {
    std::weak_ptr<const Texture> texture;
    std::size_t bytes;
  };
  std::vector<std::weak_ptr<const Texture>> queue_;
  std::vector<Made> unshown_;
};

}  // namespace rps
