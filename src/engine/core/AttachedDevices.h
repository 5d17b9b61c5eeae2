#pragma once
// The devices a backend attaches to the runtime, with null stand-ins while it has none.
#include <functional>

#include "engine/core/Devices.h"

namespace rps {

class AttachedDevices {
 public:
  // Without a device of its own the runtime draws on a null device and plays on a recording one.
  void setRender(RenderDevice* device) { render_ = device; }
  RenderDevice& render() const;
  void setAudio(AudioDevice* device) { audio_ = device; }
  AudioDevice& audio() const;
  // Something to call once a frame to deliver finished web requests (the web client's pump).
  void setRequestPump(std::function<void()> pump) { requestPump_ = std::move(pump); }
  void pumpRequests() const;

 private:
  RenderDevice* render_ = nullptr;
  AudioDevice* audio_ = nullptr;
  std::function<void()> requestPump_;
};

}  // namespace rps
