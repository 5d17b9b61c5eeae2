#include "engine/core/Runtime.h"
#include "platform/Audio.h"
#include "platform/Log.h"

namespace rps::audio {
namespace {
// Every backend's channel, with the engine's trace lines around it.
class TracedChannel : public AudioChannel {
 public:
  TracedChannel(std::string name, std::unique_ptr<AudioChannel> inner) : name_(std::move(name)), inner_(std::move(inner)) {}
  void play() override {
    log::trace("sound play " + name_);
    inner_->play();
  }
  void stop() override {
    log::trace("sound stop " + name_);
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

AudioClipRef loadClip(const std::string& path) { return Runtime::get().audioDevice().loadClip(path); }

std::unique_ptr<AudioChannel> createChannel(const ChannelSettings& settings) {
  auto inner = Runtime::get().audioDevice().createChannel(settings);
  return std::make_unique<TracedChannel>(settings.name, std::move(inner));
}

}  // namespace rps::audio
