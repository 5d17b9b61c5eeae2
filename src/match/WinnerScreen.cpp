#include "match/WinnerScreen.h"

#include "match/Settings.h"

namespace rps {

void WinnerScreen::showWinnerScreen(const std::string& winner) {
  Settings::gameOver = true;
  winner_ = winner;
  object().setShown(true);
  if (resultText && resultText->text()) resultText->text()->text = winner;
}

}  // namespace rps
