#pragma once
// The stand-in advertising SDK's full-screen advert: a dim backdrop over the whole game and a
// card reading "Advert" with a close button in its corner; a rewarded advert also has a
// "Claim reward" button. Its objects are kept across screens on the topmost layer; the
// backdrop swallows every tap meant for the game.
#include <functional>
#include <vector>

#include "engine/standins/StandInRoot.h"
#include "platform/Scene.h"

namespace rps {

class AdOverlay {
 public:
  static constexpr int kLayer = 1020;

  struct Answers {
    std::function<void()> close;
    std::function<void()> claimReward;  // rewarded adverts only
  };

  void open(bool rewarded, Answers answers);
  // While it is closed: holds the pictures of the adverts loaded, of either kind or none, and
  // has them made ahead (assets::makeAhead), so that the frame that opens one only draws them.
  void keepReady(bool interstitial, bool rewarded);
  // Removes the overlay's objects; nothing happens when it is not open.
  void close();
  bool isOpen() const;

 private:
  standin::StandInRoot root_;
  std::vector<SpriteRef> ready_;
};

}  // namespace rps
