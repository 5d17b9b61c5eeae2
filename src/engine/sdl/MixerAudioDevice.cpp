#include "engine/sdl/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <cstdio>

#include "engine/core/AssetFile.h"
#include "engine/sdl/MixerChannel.h"
#include "engine/sdl/MixerChannelPool.h"
#include "engine/sdl/MixerClip.h"
#include "platform/Log.h"

namespace rps {

MixerAudioDevice::MixerAudioDevice() : pool_(std::make_shared<MixerChannelPool>()) {}
MixerAudioDevice::~MixerAudioDevice() = default;

int MixerAudioDevice::channelsInUse() const { return pool_->inUse(); }

namespace {
// What a file starts with tells a WAV or an Ogg file; the samples are decoded when first played.
bool soundFileStart(const std::string& head) {
  // Bytes 4 to 7 of a WAV hold a size and are not compared. The caller checks for 12 bytes first,
  // as compare throws when the start lies past the end.
  return head.rfind("OggS", 0) == 0 || (head.rfind("RIFF", 0) == 0 && head.compare(8, 4, "WAVE") == 0);
}
}  // namespace

AudioClipRef MixerAudioDevice::loadClip(const std::string& path) {
  if (auto known = clips_.find(path); known != clips_.end()) return known->second;
  SDL_RWops* in = assetfile::open(path);
  if (!in && awaited_.count(path)) {
    log::trace("sound awaits " + path);
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->data = MixerClip::awaited(path);
    clips_[path] = clip;
    return clip;
  }
  if (!in) {
    log::error("Sound " + path + " cannot be read: " + SDL_GetError());
    return nullptr;
  }
  long bytes = static_cast<long>(SDL_RWsize(in));
  std::string head(12, '\0');
  head.resize(SDL_RWread(in, head.data(), 1, head.size()));
  SDL_RWclose(in);
  if (head.size() < 12 || !soundFileStart(head)) {
    log::error("Sound " + path + " cannot be read: it is neither a WAV nor an Ogg file");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->data = std::make_shared<MixerClip>(path, bytes);
  clips_[path] = clip;
  return clip;
}

void MixerAudioDevice::awaitFile(const std::string& path) { awaited_.insert(path); }

void MixerAudioDevice::fileArrived(const std::string& path) {
  if (!awaited_.erase(path)) return;
  log::trace("sound arrived " + path);
  auto known = clips_.find(path);
  if (known == clips_.end()) return;  // not asked for yet: it loads as any other file
  static_cast<MixerClip*>(known->second->data.get())->arrive();
  if (MixerChannel* music = pool_->musicChannel()) music->fileArrived();
}

std::unique_ptr<AudioChannel> MixerAudioDevice::createChannel(const ChannelSettings& settings) {
  // The note is asked for second, so that a sound at pitch 1 does not use up the single warning.
  if (settings.pitch != 1.0f && pool_->firstPitchNote()) {
    char pitch[32];
    std::snprintf(pitch, sizeof pitch, "%.2f", settings.pitch);
    log::warning("Sound " + settings.name + " asks for pitch " + pitch +
                 "; the mixer has no pitch control, so every sound plays at its own pitch");
  }
  return std::make_unique<MixerChannel>(pool_, settings);
}

}  // namespace rps
