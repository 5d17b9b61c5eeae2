/*
 * Stands in for a render and an audio device without drawing or playing anything. Textures carry
 * only a size and a label. Channels keep their play and pause flags and append each call to the
 * device's event list.
 */
#include "engine/core/Devices.h"
#include "platform/Log.h"

namespace rps {

TextureRef NullRenderDevice::loadSvg(const std::string& path, int width, int height) {
  return std::make_shared<Texture>(width, height, nullptr, path);
}

TextureRef NullRenderDevice::decodeImage(const std::vector<unsigned char>& bytes) {
  if (bytes.empty()) return nullptr;
  // Nothing is decoded: whatever the bytes hold, the size is the same.
  return std::make_shared<Texture>(128, 128, nullptr, "image");
}

TextureRef NullRenderDevice::createTexture(int width, int height, const unsigned*, bool) {
  return std::make_shared<Texture>(width, height, nullptr, "pixels");
}

TextureRef NullRenderDevice::renderText(const TextRequest& request) {
  // Half the pixel size for each byte of text, halved last: 3 bytes at size 15 give 45 / 2 = 22.
  int width = static_cast<int>(request.text.size()) * request.pixelSize / 2;
  return std::make_shared<Texture>(width, request.pixelSize, nullptr, request.text);
}

namespace {
class RecordingChannel : public AudioChannel {
 public:
  RecordingChannel(RecordingAudioDevice& device, std::string name) : device_(device), name_(std::move(name)) {}
  void play() override {
    playing_ = true;
    paused_ = false;
    record("play");
  }
  void stop() override {
    playing_ = false;
    paused_ = false;
    record("stop");
  }
  void pause() override {
    // Only a playing channel can become paused, though the call is recorded either way.
    if (playing_) paused_ = true;
    record("pause");
  }
  void unpause() override {
    paused_ = false;
    record("unpause");
  }
  bool playing() const override { return playing_ && !paused_; }
  bool paused() const override { return paused_; }

 private:
  void record(const char* action) {
    device_.events.push_back({name_, action});
    if (device_.events.size() > RecordingAudioDevice::kKeptEvents) device_.events.pop_front();
  }
  // A reference, so the device must outlive the channels it made.
  RecordingAudioDevice& device_;
  std::string name_;
  bool playing_ = false;
  bool paused_ = false;
};
}  // namespace

AudioClipRef RecordingAudioDevice::loadClip(const std::string& path) {
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  return clip;
}

std::unique_ptr<AudioChannel> RecordingAudioDevice::createChannel(const ChannelSettings& settings) {
  return std::make_unique<RecordingChannel>(*this, settings.name);
}

}  // namespace rps
