/*
 * Finds sounds by name in the table, gives each a channel when the manager starts, and lets the
 * device's music and effects switches decide whether a sound may play or resume. The free
 * functions at the end look the live manager up on each call. Until start has made the channels,
 * lookup answers null for known names, so calls by name touch no channel.
 */
#include "presentation/AudioManager.h"

#include <string>

#include "platform/Log.h"
#include "shared/Settings.h"

namespace rps {

AudioManager* AudioManager::find() { return scene::findComponent<AudioManager>(); }

void AudioManager::created() {
  if (scene::findWithTag("music").size() >= 2) {
    // Another sound manager already plays; it and its music carry on.
    object().destroy();
    // Returning here keeps the duplicate from being marked to survive screen changes.
    return;
  }
  object().keepAcrossScreens();
}

void AudioManager::start() {
  for (Sound& s : sounds) s.source = audio::createChannel({s.name, s.clip, s.volume, s.pitch, s.loop});
  Play("backgroundSound");
}

// Only an unknown name is logged; a known one whose channel is not made yet gives null silently.
Sound* AudioManager::lookup(std::string_view name) {
  for (Sound& s : sounds)
    if (s.name == name) return s.source ? &s : nullptr;
  log::warning("Sound " + std::string(name) + " bulunamadi");
  return nullptr;
}

bool AudioManager::switchedOn(std::string_view name) {
  const bool on = isMusic(name) ? Settings::device.music : Settings::device.effects;
  if (!on) log::trace("sound off " + std::string(name));
  return on;
}

void AudioManager::Play(std::string_view name) {
  Sound* s = lookup(name);
  if (!s) return;
  // Cleared before the switch is checked: with the music off nothing plays now, but applySwitches
  // may then start it once the switch is on.
  if (isMusic(name)) musicPausedByGame_ = false;
  if (!switchedOn(name)) return;
  s->source->play();
}
void AudioManager::Stop(std::string_view name) {
  if (Sound* s = lookup(name)) s->source->stop();
  if (isMusic(name)) musicPausedByGame_ = false;
}
void AudioManager::Pause(std::string_view name) {
  if (isMusic(name)) musicPausedByGame_ = true;
  if (Sound* s = lookup(name)) s->source->pause();
}
void AudioManager::UnPause(std::string_view name) {
  Sound* s = lookup(name);
  if (!s) return;
  if (isMusic(name)) musicPausedByGame_ = false;
  if (!switchedOn(name)) return;
  s->source->unpause();
}

void AudioManager::applySwitches() {
  Sound* music = nullptr;
  for (Sound& s : sounds) {
    if (!s.source) continue;
    if (isMusic(s.name)) {
      if (!music) music = &s;
    } else if (!Settings::device.effects && (s.source->playing() || s.source->paused())) {
      // Paused effects are stopped too, so a later UnPause does not pick up a sound from before
      // the switch went off.
      s.source->stop();
    }
  }
  if (!music) return;
  AudioChannel& channel = *music->source;
  if (!Settings::device.music) {
    // Leaves musicPausedByGame_ alone, so this pause ends with the switch, unlike one made through
    // Pause.
    if (channel.playing()) channel.pause();
    return;
  }
  if (musicPausedByGame_) return;  // the advert that paused it lets it go on when it closes
  if (channel.paused())
    channel.unpause();
  else if (!channel.playing())
    channel.play();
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
