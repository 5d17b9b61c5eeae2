#include "menu/BackKey.h"

#include <vector>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shared/Settings.h"

namespace rps {
namespace {

void collectShown(ScreenObject& o, std::vector<BackClosable*>& out) {
  // A hidden object ends the walk for its whole branch, so a panel inside it does not count even
  // if its own flag says shown.
  if (o.destroyed() || !o.shownSelf()) return;
  if (auto* closable = o.getComponent<BackClosable>(); closable && closable->active()) out.push_back(closable);
  for (const auto& child : o.children()) collectShown(*child, out);
}

}  // namespace

BackClosable* BackKey::topmostShown() {
  std::vector<BackClosable*> shown;
  for (ScreenObject* root : scene::roots()) collectShown(*root, shown);
  BackClosable* top = nullptr;
  // Of two on the same layer the later one in drawing order is on top.
  for (BackClosable* c : shown)
    if (!top || c->object().effectiveSortingLayer() >= top->object().effectiveSortingLayer()) top = c;
  return top;
}

void BackKey::update() {
  if (!Input::pressed(Key::Back) || Settings::adShowing) return;
  if (BackClosable* top = topmostShown()) {
    if (top->close) top->close();
    return;
  }
  if (menuControl && !scene::reachable(*menuControl)) return;
  if (askToLeave) {
    askToLeave();
    return;
  }
  leaveGame();
}

void BackKey::leaveGame() {
  log::info("The back key leaves the game");
  app::quit();
}

}  // namespace rps
