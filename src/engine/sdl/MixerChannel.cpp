#include "engine/sdl/MixerChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Devices.h"
#include "engine/sdl/MixerChannelPool.h"
#include "engine/sdl/MixerClip.h"
#include "engine/sdl/MixerLibrary.h"
#include "platform/Log.h"

namespace rps {
namespace {
// Scales to the mixer's range of 0 to 128: 0.5 gives 64, and 1.7 is clamped to 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerChannel::MixerChannel(std::shared_ptr<MixerChannelPool> pool, const ChannelSettings& settings)
    : pool_(std::move(pool)),
      channel_(pool_->take()),
      clip_(settings.clip),
      volume_(mixerVolume(settings.volume)),
      loop_(settings.loop) {
  mixer::api().Volume(channel_, volume_);
  MixerClip* clip = mixerClip();
  streamed_ = loop_ && clip && clip->streamable() && pool_->claimMusic(this);
}

MixerChannel::~MixerChannel() {
  if (streamed_) {
    // Halted before the claim is dropped, so the next owner finds the stream silent.
    mixer::api().HaltMusic();
    pool_->releaseMusic();
  }
  pool_->giveBack(channel_);
}

// The cast relies on the clip's data being a MixerClip, which is what MixerAudioDevice::loadClip
// stores.
MixerClip* MixerChannel::mixerClip() const { return clip_ ? static_cast<MixerClip*>(clip_->data.get()) : nullptr; }

void MixerChannel::play() {
  stop();
  MixerClip* clip = mixerClip();
  if (!clip) return;
  if (streamed_) {
    waiting_ = clip->awaiting();
    if (waiting_) return;
    Mix_Music* music = clip->music();
    mixer::api().VolumeMusic(volume_);
    if (music && mixer::api().PlayMusic(music, -1) < 0)
      log::warning("Sound " + clip->file() + " cannot be played: " + SDL_GetError());
    return;
  }
  Mix_Chunk* chunk = clip->chunk();
  if (!chunk) return;
  mixer::api().Volume(channel_, volume_);
  if (mixer::api().PlayChannelTimed(channel_, chunk, loop_ ? -1 : 0, -1) < 0)
    log::warning("Sound " + clip->file() + " cannot be played: " + SDL_GetError());
}

void MixerChannel::fileArrived() {
  if (!waiting_) return;
  const bool held = paused_;
  play();
  if (!sounding()) return;  // the file that came cannot be streamed: play() said why
  if (held) pause();
  log::trace("sound streams " + mixerClip()->file() + (held ? " (paused)" : ""));
}

void MixerChannel::stop() {
  waiting_ = false;
  if (streamed_)
    mixer::api().HaltMusic();
  else
    mixer::api().HaltChannel(channel_);
  paused_ = false;
}

void MixerChannel::pause() {
  if (!sounding() || paused_) return;
  paused_ = true;
  if (waiting_) return;  // nothing sounds yet
  if (streamed_)
    mixer::api().PauseMusic();
  else
    mixer::api().Pause(channel_);
}

void MixerChannel::unpause() {
  if (!paused()) return;
  paused_ = false;
  if (waiting_) return;  // nothing sounds yet
  if (streamed_)
    mixer::api().ResumeMusic();
  else
    mixer::api().Resume(channel_);
}

bool MixerChannel::sounding() const {
  if (waiting_) return true;
  return (streamed_ ? mixer::api().PlayingMusic() : mixer::api().Playing(channel_)) != 0;
}
bool MixerChannel::playing() const { return sounding() && !paused_; }
bool MixerChannel::paused() const { return paused_ && sounding(); }

}  // namespace rps
