#include "presentation/AudioManager.h"

#include <string>

#include "platform/Log.h"

namespace rps {

AudioManager* AudioManager::find() { return scene::findComponent<AudioManager>(); }

void AudioManager::created() {
  if (scene::findWithTag("music").size() >= 2) {
    // Another sound manager already plays; it and its music carry on.
    object().destroy();
    return;
  }
  object().keepAcrossScreens();
}

void AudioManager::start() {
  for (Sound& s : sounds) s.source = audio::createChannel({s.name, s.clip, s.volume, s.pitch, s.loop});
  Play("backgroundSound");
}

Sound* AudioManager::lookup(std::string_view name) {
  for (Sound& s : sounds)
    if (s.name == name) return s.source ? &s : nullptr;
  log::warning("Sound " + std::string(name) + " bulunamadi");
  return nullptr;
}

void AudioManager::Play(std::string_view name) {
  if (Sound* s = lookup(name)) s->source->play();
}
void AudioManager::Stop(std::string_view name) {
  if (Sound* s = lookup(name)) s->source->stop();
}
void AudioManager::Pause(std::string_view name) {
  if (Sound* s = lookup(name)) s->source->pause();
}
void AudioManager::UnPause(std::string_view name) {
  if (Sound* s = lookup(name)) s->source->unpause();
}

namespace sound {
void play(std::string_view name) {
  if (AudioManager* audio = AudioManager::find()) audio->Play(name);
}
void stop(std::string_view name) {
  if (AudioManager* audio = AudioManager::find()) audio->Stop(name);
}
void pause(std::string_view name) {
  if (AudioManager* audio = AudioManager::find()) audio->Pause(name);
}
void unPause(std::string_view name) {
  if (AudioManager* audio = AudioManager::find()) audio->UnPause(name);
}
}  // namespace sound

}  // namespace rps
