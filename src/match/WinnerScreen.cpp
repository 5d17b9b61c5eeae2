#include "match/WinnerScreen.h"

#include "match/Settings.h"

namespace rps {

void WinnerScreen::showWinnerScreen(const std::string& winner) {
  Settings::gameOver = true;
  winner_ = winner;
  object().setShown(true);
  if (resultText && resultText->text()) resultText->text()->text = winner;
  std::size_t index = winner == "p1" ? 1 : winner == "p2" ? 2 : 0;
  if (winnerImage && winnerImage->image() && index < winnersImages.size()) winnerImage->image()->sprite = winnersImages[index];
}

}  // namespace rps
