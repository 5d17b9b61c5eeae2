#include "engine/sdl/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <cstdio>

#include "engine/sdl/MixerChannel.h"
#include "engine/sdl/MixerChannelPool.h"
#include "platform/Log.h"

namespace rps {

MixerAudioDevice::MixerAudioDevice() : pool_(std::make_shared<MixerChannelPool>()) {}
MixerAudioDevice::~MixerAudioDevice() = default;

int MixerAudioDevice::channelsInUse() const { return pool_->inUse(); }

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
  if (settings.pitch != 1.0f && pool_->firstPitchNote()) {
    char pitch[32];
    std::snprintf(pitch, sizeof pitch, "%.2f", settings.pitch);
    log::warning("Sound " + settings.name + " asks for pitch " + pitch +
                 "; the mixer has no pitch control, so every sound plays at its own pitch");
  }
  return std::make_unique<MixerChannel>(pool_, settings);
}

}  // namespace rps
