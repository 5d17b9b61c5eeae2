#pragma once
// Sound on SDL2_mixer: each named sound gets a mixer channel of its own (MixerChannel), so
// that sounds never cut each other off. A clip is read once per run and decoded when it is
// first played; the music (a long looping clip) is streamed (MixerClip). The mixer must be open (Mix_OpenAudio) while
// the device and its channels are used.
//
// The mixer has no pitch control: a sound asked for at another pitch than 1 plays at its
// own pitch, and the first such sound writes a warning line.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Devices.h"

namespace rps {

class MixerChannelPool;

class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // .ogg or .wav, the same clip for the same file all run long; null, with an error line, when
  // the file cannot be read or is neither.
  AudioClipRef loadClip(const std::string& path) override;
  // A MixerChannel.
  std::unique_ptr<AudioChannel> createChannel(const ChannelSettings& settings) override;

  // The file at `path` comes later (the web page fetches the music after its first frame):
  // until it arrives, loading it gives a clip that waits for it, with a trace line instead of
  // an error, and the music channel asked to play it counts as playing and sounds once it is here.
  void awaitFile(const std::string& path);
  // Streams the awaited file, from where it had got to: playing, paused or not asked for.
  void fileArrived(const std::string& path) override;

  // Mixer channels handed out and not yet given back.
  int channelsInUse() const;

 private:
  std::shared_ptr<MixerChannelPool> pool_;
  std::map<std::string, AudioClipRef> clips_;
  std::set<std::string> awaited_;
};

}  // namespace rps
