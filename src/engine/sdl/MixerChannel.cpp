#include "engine/sdl/MixerChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Devices.h"
#include "engine/sdl/MixerChannelPool.h"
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
}

MixerChannel::~MixerChannel() { pool_->giveBack(channel_); }

void MixerChannel::play() {
  Mix_HaltChannel(channel_);
  paused_ = false;
  Mix_Chunk* chunk = clip_ ? static_cast<Mix_Chunk*>(clip_->data.get()) : nullptr;
  if (!chunk) return;
  Mix_Volume(channel_, volume_);
  if (Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0) < 0)
    log::warning("Sound " + clip_->path + " cannot be played: " + Mix_GetError());
}

void MixerChannel::stop() {
  Mix_HaltChannel(channel_);
  paused_ = false;
}

void MixerChannel::pause() {
  if (!Mix_Playing(channel_) || paused_) return;
  Mix_Pause(channel_);
  paused_ = true;
}

void MixerChannel::unpause() {
  if (!paused()) return;
  Mix_Resume(channel_);
  paused_ = false;
}

bool MixerChannel::playing() const { return Mix_Playing(channel_) != 0 && !paused_; }
bool MixerChannel::paused() const { return paused_ && Mix_Playing(channel_) != 0; }

}  // namespace rps
