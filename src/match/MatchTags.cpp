#include "match/MatchTags.h"

#include <string>

#include "ads/AdManager.h"
#include "match/GameControls.h"
#include "match/WinnerScreen.h"
#include "presentation/TagActions.h"
#include "shared/Move.h"
#include "shared/Settings.h"

namespace rps {
namespace {

void addMove(const std::string& tag, bool playerOne, Move move) {
  TagActions::add(tag, [playerOne, move](ScreenObject*) {
    GameControls* controls = GameControls::live();
    if (!controls) return;
    if (playerOne)
      controls->P1SelectMove(move);
    else
      controls->OpponentSelectMove(move);
  });
}

void replay(ScreenObject*) {
  GameControls* controls = GameControls::live();
  if (!controls) return;
  // Against a drawn opponent the press only enters the result overlay's rematch exchange, which
  // checks the coins and waits for the opponent's answer before it calls ReplayGame() itself. In
  // other modes the match restarts straight away.
  if (Settings::gameMode != GameMode::DrawnOpponent)
    controls->ReplayGame();
  else if (auto* result = controls->winnerScreen ? controls->winnerScreen->getComponent<WinnerScreen>() : nullptr)
    result->replayGame();
}

void goHome(ScreenObject*) {
  if (GameControls* controls = GameControls::live()) controls->GoHome();
}

void pause(ScreenObject*) {
  if (AdManager* ads = AdManager::live()) ads->ShowIntersitials();
  if (GameControls* controls = GameControls::live()) controls->showPauseScreen();
}

void resume(ScreenObject*) {
  if (GameControls* controls = GameControls::live()) controls->ResumeGame();
  // The pause overlay brings the banner up together with its menu panel, so resuming has to take
  // it down.
  if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition(AdManager::BannerCommand::Hide);
}

}  // namespace

void addMatchTagActions() {
  addMove("p1Rock", true, Move::Rock);
  addMove("p1Paper", true, Move::Paper);
  addMove("p1Scissors", true, Move::Scissors);
  addMove("opRock", false, Move::Rock);
  addMove("opPaper", false, Move::Paper);
  addMove("opScissors", false, Move::Scissors);
  TagActions::add("replayBtn", replay);
  TagActions::add("homeBtn", goHome);
  TagActions::add("pauseButton", pause);
  TagActions::add("resumeBtn", resume);
}

}  // namespace rps
