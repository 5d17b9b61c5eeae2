#include "menu/EarnCoins.h"

#include "presentation/AudioManager.h"
#include "profile/SaveManager.h"

namespace rps {
namespace {

// A claimed page's button is switched off and looks it: greyed and faded, with its caption
// faded, and its tick (a child named "claimedMark") shown at full colour.
void setInteractable(ScreenObject* o, bool on) {
  if (!o || !o->button()) return;
  o->button()->interactable = on;
  if (o->image()) o->image()->color = on ? Color{1, 1, 1, 1} : Color{0.78f, 0.78f, 0.78f, 0.5f};
  for (const auto& child : o->children())
    if (child->text()) child->text()->color.a = on ? 1.0f : 0.5f;
  if (ScreenObject* tick = o->findChild("claimedMark")) tick->setShown(!on);
}

}  // namespace

void EarnCoins::created() {
  publishUnlessLive();
  popIn.capture(object(), panel);
}

void EarnCoins::Init() {
  sound::play("clickSound");
  popIn.play();
  SetButtonActive();
}

void EarnCoins::Hide() {
  sound::play("clickSound");
  object().setShown(false);
}

void EarnCoins::SetButtonActive() {
  SaveManager* saves = SaveManager::instance;
  // Without a save manager the buttons keep the state they had.
  if (!saves) return;
  const PlayerData& record = saves->Load();
  // The flag is negated because it means the reward is taken: likedFacebook true leaves the button
  // grey at half alpha and no longer clickable.
  setInteractable(facebookButton, !record.likedFacebook);
  setInteractable(instagramButton, !record.likedInstagram);
  setInteractable(youtubeButton, !record.likedYoutube);
}

}  // namespace rps
