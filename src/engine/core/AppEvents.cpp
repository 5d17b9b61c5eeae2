// What the runtime does when the screen changes size and when the app leaves or comes back.
#include "engine/core/AudioService.h"
#include "engine/core/Runtime.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace rps {

void Runtime::tellComponents(void (Component::*call)()) {
  for (const auto& c : liveComponents())
    if (c->createdCalled_ && !c->object().destroyed()) ((*c).*call)();
}

void Runtime::screenResized() {
  const RenderDevice& device = renderDevice();
  log::trace("screen size " + std::to_string(device.pixelWidth()) + "x" + std::to_string(device.pixelHeight()));
  cameraAspect = static_cast<float>(device.pixelWidth()) / static_cast<float>(device.pixelHeight());
  tellComponents(&Component::screenResized);
}

void Runtime::enterBackground() {
  if (background_) return;
  background_ = true;
  log::trace("app background");
  audio::holdPlaying();
  tellComponents(&Component::appBackground);
  if (onBackground) onBackground();
}

void Runtime::enterForeground() {
  if (!background_) return;
  background_ = false;
  log::trace("app foreground");
  audio::resumeHeld();
  tellComponents(&Component::appForeground);
}

void Runtime::lowMemory() {
  log::trace("app low memory");
  assets::purge();
}

}  // namespace rps
