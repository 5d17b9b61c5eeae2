#include "menu/MenuTags.h"

#include "ads/AdManager.h"
#include "matchmaking/VS.h"
#include "menu/ButtonEvents.h"
#include "menu/GameModeButton.h"
#include "presentation/TagActions.h"
#include "shared/Settings.h"

namespace rps {
namespace {

// Against a drawn opponent the search opens (after the coin check); two players go straight
// to the versus screen after an advert.
void start(ScreenObject* menuEvents) {
  if (Settings::gameMode == GameMode::DrawnOpponent) {
    if (auto* events = menuEvents ? menuEvents->getComponent<ButtonEvents>() : nullptr)
      events->showOpponentSearchCanvas();
  } else {
    if (AdManager* ads = AdManager::live()) ads->ShowIntersitials();
    if (VS* vs = VS::live()) vs->showVS();
  }
}

void switchMode(ScreenObject*) {
  if (GameModeButton* selector = GameModeButton::live()) selector->setGameMode();
}

}  // namespace

void addMenuTagActions() {
  TagActions::add("gameMode", start);
  TagActions::add("arrow", switchMode);
  // The mode label does what the arrow beside it does.
  TagActions::add("modeLabel", switchMode);
}

}  // namespace rps
