#include "match/MatchTags.h"

#include <string>

#include "ads/AdManager.h"
#include "match/GameControls.h"
#include "match/WinnerScreen.h"
#include "shared/Settings.h"
#include "shared/TagActions.h"

namespace rps {
namespace {

void addMove(const std::string& tag, bool playerOne, const char* move) {
  TagActions::add(tag, [playerOne, move](ScreenObject*) {
    GameControls* controls = GameControls::live();
    if (!controls) return;
    if (playerOne) controls->P1SelectMove(move);
    else controls->OpponentSelectMove(move);
  });
}

void replay(ScreenObject*) {
  GameControls* controls = GameControls::live();
  if (!controls) return;
  if (Settings::gameMode != 0) controls->ReplayGame();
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
  if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition("hide");
}

}  // namespace

void addMatchTagActions() {
  addMove("p1Rock", true, "tas");
  addMove("p1Paper", true, "kagit");
  addMove("p1Scissors", true, "makas");
  addMove("opRock", false, "tas");
  addMove("opPaper", false, "kagit");
  addMove("opScissors", false, "makas");
  TagActions::add("replayBtn", replay);
  TagActions::add("homeBtn", goHome);
  TagActions::add("pauseButton", pause);
  TagActions::add("resumeBtn", resume);
}

}  // namespace rps
