#include "engine/core/AudioService.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "platform/Audio.h"
#include "platform/Log.h"

namespace rps::audio {
namespace {
class TracedChannel;

// Every live channel, in the order they were made.
std::vector<TracedChannel*>& liveChannels() {
  static std::vector<TracedChannel*> channels;
  return channels;
}

// Every backend's channel, with the engine's trace lines around it.
class TracedChannel : public AudioChannel {
 public:
  TracedChannel(std::string name, std::unique_ptr<AudioChannel> inner)
      : name_(std::move(name)), inner_(std::move(inner)) {
    liveChannels().push_back(this);
  }
  ~TracedChannel() override { std::erase(liveChannels(), this); }
  // The list knows a channel by its address, and a copy would never be entered there.
  TracedChannel(const TracedChannel&) = delete;
  TracedChannel& operator=(const TracedChannel&) = delete;
  // Paused for the app's absence, to be resumed when it is back.
  bool held = false;
  void play() override {
    log::trace("sound play " + name_);
    // Starting or stopping a channel drops its hold, so resumeHeld does not unpause a sound the
    // game has dealt with in the meantime.
    held = false;
    inner_->play();
  }
  void stop() override {
    log::trace("sound stop " + name_);
    held = false;
    inner_->stop();
  }
  void pause() override {
    log::trace("sound pause " + name_);
    inner_->pause();
  }
  void unpause() override {
    log::trace("sound unpause " + name_);
    inner_->unpause();
  }
  bool playing() const override { return inner_->playing(); }
  bool paused() const override { return inner_->paused(); }

 private:
  std::string name_;
  std::unique_ptr<AudioChannel> inner_;
};
}  // namespace

void holdPlaying() {
  for (TracedChannel* channel : liveChannels()) {
    if (!channel->playing()) continue;
    channel->pause();
    channel->held = true;
  }
}

void resumeHeld() {
  for (TracedChannel* channel : liveChannels()) {
    if (!channel->held) continue;
    channel->held = false;
    channel->unpause();
  }
}

AudioClipRef loadClip(const std::string& path) { return Runtime::get().devices().audio().loadClip(path); }

std::unique_ptr<AudioChannel> createChannel(const ChannelSettings& settings) {
  auto inner = Runtime::get().devices().audio().createChannel(settings);
  return std::make_unique<TracedChannel>(settings.name, std::move(inner));
}

}  // namespace rps::audio
