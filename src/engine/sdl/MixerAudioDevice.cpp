#include "engine/sdl/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"

namespace rps {

// Channel numbers: a channel given back is handed out again before the mixer grows.
struct MixerAudioDevice::ChannelPool {
  std::vector<int> free;
  int next = 0;
  int inUse = 0;
  bool pitchNoted = false;

  int take() {
    ++inUse;
    if (!free.empty()) {
      int channel = free.back();
      free.pop_back();
      return channel;
    }
    int channel = next++;
    int allocated = Mix_AllocateChannels(-1);
    if (channel >= allocated) Mix_AllocateChannels(std::max(8, allocated * 2));
    return channel;
  }
  void giveBack(int channel) {
    Mix_HaltChannel(channel);
    free.push_back(channel);
    --inUse;
  }
};

namespace {

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class MixerChannel : public AudioChannel {
 public:
  MixerChannel(std::shared_ptr<MixerAudioDevice::ChannelPool> pool, const ChannelSettings& settings)
      : pool_(std::move(pool)),
        channel_(pool_->take()),
        clip_(settings.clip),
        volume_(mixerVolume(settings.volume)),
        loop_(settings.loop) {
    Mix_Volume(channel_, volume_);
  }
  ~MixerChannel() override { pool_->giveBack(channel_); }

  void play() override {
    Mix_HaltChannel(channel_);
    paused_ = false;
    Mix_Chunk* chunk = clip_ ? static_cast<Mix_Chunk*>(clip_->data.get()) : nullptr;
    if (!chunk) return;
    Mix_Volume(channel_, volume_);
    if (Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0) < 0)
      log::warning("Sound " + clip_->path + " cannot be played: " + Mix_GetError());
  }
  void stop() override {
    Mix_HaltChannel(channel_);
    paused_ = false;
  }
  void pause() override {
    if (!Mix_Playing(channel_) || paused_) return;
    Mix_Pause(channel_);
    paused_ = true;
  }
  void unpause() override {
    if (!paused()) return;
    Mix_Resume(channel_);
    paused_ = false;
  }
  // A paused sound still counts as playing for the mixer; for the game it does not.
  bool playing() const override { return Mix_Playing(channel_) != 0 && !paused_; }
  bool paused() const override { return paused_ && Mix_Playing(channel_) != 0; }

 private:
  std::shared_ptr<MixerAudioDevice::ChannelPool> pool_;
  int channel_;
  AudioClipRef clip_;
  int volume_;
  bool loop_;
  bool paused_ = false;
};

}  // namespace

MixerAudioDevice::MixerAudioDevice() : pool_(std::make_shared<ChannelPool>()) {}
MixerAudioDevice::~MixerAudioDevice() = default;

int MixerAudioDevice::channelsInUse() const { return pool_->inUse; }

AudioClipRef MixerAudioDevice::loadClip(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    log::error("Sound " + path + " cannot be read: " + Mix_GetError());
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->data = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  return clip;
}

std::unique_ptr<AudioChannel> MixerAudioDevice::createChannel(const ChannelSettings& settings) {
  if (settings.pitch != 1.0f && !pool_->pitchNoted) {
    log::warning("Sound " + settings.name + " asks for pitch " + std::to_string(settings.pitch) +
                 "; the mixer plays every sound at its own pitch");
    pool_->pitchNoted = true;
  }
  return std::make_unique<MixerChannel>(pool_, settings);
}

}  // namespace rps
