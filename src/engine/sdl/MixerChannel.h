#pragma once
// One named sound on a mixer channel of its own, held for as long as this lives; a long clip in
// a loop plays on the mixer's music stream instead, while that stream is free.
#include <memory>

#include "platform/Audio.h"

namespace rps {

class MixerChannelPool;
class MixerClip;

class MixerChannel : public AudioChannel {
 public:
  MixerChannel(std::shared_ptr<MixerChannelPool> pool, const ChannelSettings& settings);
  ~MixerChannel() override;
  MixerChannel(const MixerChannel&) = delete;
  MixerChannel& operator=(const MixerChannel&) = delete;

  void play() override;
  void stop() override;
  void pause() override;
  void unpause() override;
  // A paused sound still counts as playing for the mixer; for the game it does not.
  bool playing() const override;
  bool paused() const override;

  // Its awaited music file is here: it sounds now if it was asked to play.
  void fileArrived();

  int mixerChannel() const { return channel_; }
  bool streamed() const { return streamed_; }

 private:
  MixerClip* mixerClip() const;
  // Still playing for the mixer, paused or not, or waiting for its file to do so.
  bool sounding() const;

  std::shared_ptr<MixerChannelPool> pool_;
  int channel_;
  AudioClipRef clip_;
  int volume_;  // 0..MIX_MAX_VOLUME
  bool loop_;
  bool paused_ = false;
  bool streamed_ = false;
  bool waiting_ = false;  // asked to play a music file that has not arrived yet
};

}  // namespace rps
