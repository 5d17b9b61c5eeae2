#pragma once
// The result overlay of the match screen: names the winner when a match has ended.
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace rps {

class WinnerScreen : public Component {
 public:
  ScreenObject* resultText = nullptr;
  ScreenObject* winnerImage = nullptr;
  std::vector<SpriteRef> winnersImages;  // by winner key: 0 "cpu", 1 "p1", 2 "p2"

  // winner is "p1", "p2" or "cpu".
  void showWinnerScreen(const std::string& winner);
  const std::string& shownWinner() const { return winner_; }

 private:
  std::string winner_;
};

}  // namespace rps
