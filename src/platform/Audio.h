#pragma once
// Sound playback: clips loaded from files and one playback channel per named sound.
#include <memory>
#include <string>

namespace rps {

struct AudioClip;
using AudioClipRef = std::shared_ptr<AudioClip>;

class AudioChannel {
 public:
  virtual ~AudioChannel() = default;
  virtual void play() = 0;     // from the beginning, also when already playing
  virtual void stop() = 0;     // and rewind
  virtual void pause() = 0;    // keep the position
  virtual void unpause() = 0;  // resume a paused sound; nothing otherwise
  virtual bool playing() const = 0;
  virtual bool paused() const = 0;
};

struct ChannelSettings {
  std::string name;  // for the trace log
  AudioClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

namespace audio {
// A clip from a sound file; null (with an error line) when it cannot be read.
AudioClipRef loadClip(const std::string& path);
std::unique_ptr<AudioChannel> createChannel(const ChannelSettings& settings);
}  // namespace audio

}  // namespace rps
