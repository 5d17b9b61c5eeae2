#include "menu/MouseDown.h"

#include <map>
#include <string>

#include "ads/AdManager.h"
#include "match/GameControls.h"
#include "match/Settings.h"
#include "match/WinnerScreen.h"
#include "matchmaking/VS.h"
#include "menu/ButtonEvents.h"
#include "menu/GameModeButton.h"
#include "presentation/AudioManager.h"

namespace rps {

void MouseDown::onPointerDown() {
  press();
  if (AudioManager* audio = AudioManager::find()) audio->Play("clickSound");
}

void MouseDown::onPointerUp(ScreenObject* underPointer) {
  release();
  if (!underPointer) return;
  dispatch(underPointer->tag(), buttonEvents);
}

void MouseDown::dispatch(const std::string& tag, ScreenObject* buttonEvents) {
  static const std::map<std::string, std::pair<bool, const char*>> kMoves = {
      {"p1Rock", {true, "tas"}},   {"p1Paper", {true, "kagit"}},   {"p1Scissors", {true, "makas"}},
      {"opRock", {false, "tas"}}, {"opPaper", {false, "kagit"}}, {"opScissors", {false, "makas"}},
  };
  if (auto move = kMoves.find(tag); move != kMoves.end()) {
    GameControls* controls = GameControls::live();
    if (!controls) return;
    if (move->second.first) controls->P1SelectMove(move->second.second);
    else controls->OpponentSelectMove(move->second.second);
  }
  if (tag == "gameMode") {
    if (Settings::gameMode == 0) {
      if (auto* events = buttonEvents ? buttonEvents->getComponent<ButtonEvents>() : nullptr)
        events->showOpponentSearchCanvas();
    } else {
      if (AdManager* ads = AdManager::live()) ads->ShowIntersitials();
      if (VS* vs = VS::live()) vs->showVS();
    }
  }
  // The mode label does what the arrow beside it does.
  if (tag == "arrow" || tag == "modeLabel") {
    if (GameModeButton* selector = GameModeButton::live()) selector->setGameMode();
  }
  if (tag == "replayBtn") {
    GameControls* controls = GameControls::live();
    if (!controls) return;
    if (Settings::gameMode != 0) controls->ReplayGame();
    else if (auto* result = controls->winnerScreen ? controls->winnerScreen->getComponent<WinnerScreen>() : nullptr)
      result->replayGame();
  }
  if (tag == "homeBtn") {
    if (GameControls* controls = GameControls::live()) controls->GoHome();
  }
  if (tag == "pauseButton") {
    if (AdManager* ads = AdManager::live()) ads->ShowIntersitials();
    if (GameControls* controls = GameControls::live()) controls->showPauseScreen();
  }
  if (tag == "resumeBtn") {
    if (GameControls* controls = GameControls::live()) controls->ResumeGame();
    if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition("hide");
  }
}

}  // namespace rps
