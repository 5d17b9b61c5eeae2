#include "engine/sdl/MixerChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Devices.h"
#include "engine/sdl/MixerChannelPool.h"
#include "engine/sdl/MixerClip.h"
#include "platform/Log.h"

namespace rps {
namespace {
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerChannel::MixerChannel(std::shared_ptr<MixerChannelPool> pool, const ChannelSettings& settings)
    : pool_(std::move(pool)),
      channel_(pool_->take()),
      clip_(settings.clip),
      volume_(mixerVolume(settings.volume)),
      loop_(settings.loop) {
  Mix_Volume(channel_, volume_);
  MixerClip* clip = mixerClip();
  streamed_ = loop_ && clip && clip->streamable() && pool_->claimMusic();
}

MixerChannel::~MixerChannel() {
  if (streamed_) {
    Mix_HaltMusic();
    pool_->releaseMusic();
  }
  pool_->giveBack(channel_);
}

MixerClip* MixerChannel::mixerClip() const { return clip_ ? static_cast<MixerClip*>(clip_->data.get()) : nullptr; }

void MixerChannel::play() {
  stop();
  MixerClip* clip = mixerClip();
  if (!clip) return;
  if (streamed_) {
    Mix_Music* music = clip->music();
    Mix_VolumeMusic(volume_);
    if (music && Mix_PlayMusic(music, -1) < 0)
      log::warning("Sound " + clip->file() + " cannot be played: " + Mix_GetError());
    return;
  }
  Mix_Chunk* chunk = clip->chunk();
  if (!chunk) return;
  Mix_Volume(channel_, volume_);
  if (Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0) < 0)
    log::warning("Sound " + clip->file() + " cannot be played: " + Mix_GetError());
}

void MixerChannel::stop() {
  if (streamed_)
    Mix_HaltMusic();
  else
    Mix_HaltChannel(channel_);
  paused_ = false;
}

void MixerChannel::pause() {
  if (!sounding() || paused_) return;
  if (streamed_)
    Mix_PauseMusic();
  else
    Mix_Pause(channel_);
  paused_ = true;
}

void MixerChannel::unpause() {
  if (!paused()) return;
  if (streamed_)
    Mix_ResumeMusic();
  else
    Mix_Resume(channel_);
  paused_ = false;
}

bool MixerChannel::sounding() const { return (streamed_ ? Mix_PlayingMusic() : Mix_Playing(channel_)) != 0; }
bool MixerChannel::playing() const { return sounding() && !paused_; }
bool MixerChannel::paused() const { return paused_ && sounding(); }

}  // namespace rps
