#include "engine/core/AttachedDevices.h"

namespace rps {
namespace {
NullRenderDevice& nullRender() {
  static NullRenderDevice device;
  return device;
}
RecordingAudioDevice& nullAudio() {
  static RecordingAudioDevice device;
  return device;
}
}  // namespace

RenderDevice& AttachedDevices::render() const { return render_ ? *render_ : nullRender(); }
AudioDevice& AttachedDevices::audio() const { return audio_ ? *audio_ : nullAudio(); }

void AttachedDevices::pumpRequests() const {
  if (requestPump_) requestPump_();
}

}  // namespace rps
