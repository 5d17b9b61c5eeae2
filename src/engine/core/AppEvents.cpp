// What the runtime does when the screen changes size and when the app leaves or comes back.
#include "engine/core/AudioService.h"
#include "engine/core/Runtime.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace rps {

void Runtime::screenResized() {
  const RenderDevice& device = devices_.render();
  log::trace("screen size " + std::to_string(device.pixelWidth()) + "x" + std::to_string(device.pixelHeight()));
  const PixelBox area = playArea();
  camera_.fit(area.x1 - area.x0, area.y1 - area.y0);
  objects_.tellComponents(&Component::screenResized);
}

// The frozen clock also marks the app as away, so a repeated call does nothing. Sounds are held
// before the components hear of it.
void Runtime::enterBackground() {
  if (clock_.frozen()) return;
  clock_.setFrozen(true);
  log::trace("app background");
  audio::holdPlaying();
  objects_.tellComponents(&Component::appBackground);
  if (onBackground) onBackground();
}

// Acts just when enterBackground froze the clock; sounds resume before the components are told.
void Runtime::enterForeground() {
  if (!clock_.frozen()) return;
  clock_.setFrozen(false);
  log::trace("app foreground");
  audio::resumeHeld();
  objects_.tellComponents(&Component::appForeground);
}

void Runtime::lowMemory() {
  log::trace("app low memory");
  assets::purge();
}

}  // namespace rps
