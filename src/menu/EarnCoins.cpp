#include "menu/EarnCoins.h"

#include "presentation/AudioManager.h"
#include "profile/SaveManager.h"

namespace rps {
namespace {

void play(std::string_view sound) {
  if (AudioManager* audio = AudioManager::find()) audio->Play(sound);
}

void setInteractable(ScreenObject* o, bool on) {
  if (o && o->button()) o->button()->interactable = on;
}

}  // namespace

void EarnCoins::created() {
  if (!instance.lock()) instance = ref<EarnCoins>();
  popIn.capture(object(), panel);
}

void EarnCoins::Init() {
  play("clickSound");
  popIn.play();
  SetButtonActive();
}

void EarnCoins::Hide() {
  play("clickSound");
  object().setShown(false);
}

void EarnCoins::SetButtonActive() {
  SaveManager* saves = SaveManager::instance;
  if (!saves) return;
  const PlayerData& record = saves->Load();
  setInteractable(facebookButton, !record.likedFacebook);
  setInteractable(instagramButton, !record.likedInstagram);
  setInteractable(youtubeButton, !record.likedYoutube);
}

}  // namespace rps
