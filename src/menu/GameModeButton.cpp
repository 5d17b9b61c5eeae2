#include "menu/GameModeButton.h"

#include "platform/Tween.h"
#include "shared/Settings.h"

namespace rps {
namespace {

// The label's own text, or that of its first child that has one (a caption over a picture).
TextPart* textOf(ScreenObject* label) {
  if (!label) return nullptr;
  if (label->text()) return label->text();
  for (const auto& child : label->children())
    if (child->text()) return child->text();
  return nullptr;
}

void popIn(ScreenObject* label) {
  if (!label) return;
  label->setLocalScale({1, 1, label->localScale().z});
  tween::scale(*label, Vec3{1.5f, 1.5f, label->localScale().z}, 0.5f).from();
}

}  // namespace

void GameModeButton::created() { publishUnlessLive(); }

// The language is known once the screen-fitting component has read the region, when the
// screen starts.
void GameModeButton::start() {
  if (TextPart* caption = textOf(pvscpu)) caption->text = Settings::turkish() ? "RAKIP BUL" : "FIND OPPONENT";
  if (pvscpu) pvscpu->setShown(false);
  if (pvsp) pvsp->setShown(false);
  tween::moveY(object(), -100, 5).setEase(Ease::OutExpo).from();
  setGameMode();
}

void GameModeButton::setGameMode() {
  count += 1;
  if (pvscpu) pvscpu->setShown(count % 2 != 0);
  count -= 1;
  if (pvsp) pvsp->setShown(count % 2 != 0);
  Settings::gameMode = count % 2 == 0 ? GameMode::DrawnOpponent : GameMode::TwoPlayers;
  count += 1;
  popIn(pvscpu);
  popIn(pvsp);
}

}  // namespace rps
