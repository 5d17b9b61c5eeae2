#pragma once
// The stand-in advertising SDK's full-screen advert: a dim backdrop over the whole game and a
// card reading "Advert" with a close button in its corner; a rewarded advert also has a
// "Claim reward" button. Its objects are kept across screens on the topmost layer; the
// backdrop swallows every tap meant for the game.
#include <functional>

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
  // Removes the overlay's objects; nothing happens when it is not open.
  void close();
  bool isOpen() const;

 private:
  standin::StandInRoot root_;
};

}  // namespace rps
