#include "engine/core/Runtime.h"

#include "platform/Assets.h"
#include "platform/Log.h"

namespace rps {
namespace {
std::unique_ptr<Runtime>& currentRuntime() {
  static std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
  return runtime;
}
}  // namespace

Runtime& Runtime::get() { return *currentRuntime(); }

void Runtime::reset() {
  auto& slot = currentRuntime();
  slot->objects_.clear();
  for (auto undo = slot->undoOnReset_.rbegin(); undo != slot->undoOnReset_.rend(); ++undo) (*undo)();
  slot = std::make_unique<Runtime>();
}

const std::array<Runtime::Stage, 9>& Runtime::frameStages() {
  // Numbered as in the list at the top of Runtime.h.
  static const std::array<Stage, 9> stages{
      &Runtime::dispatchInput,      // 1
      &Runtime::deliverRequests,    // 2
      &Runtime::runStarts,          // 3
      &Runtime::runUpdates,         // 4
      &Runtime::runScheduled,       // 5
      &Runtime::runRoutines,        // 5
      &Runtime::runTweens,          // 6
      &Runtime::removeDestroyed,    // 7
      &Runtime::loadPendingScreen,  // 7
  };
  return stages;
}

void Runtime::step(float unscaledSeconds) {
  clock_.advance(unscaledSeconds);
  for (Stage stage : frameStages()) (this->*stage)();
}

void Runtime::dispatchInput() {
  // A press beside the game's column lies on none of its objects.
  input_.dispatch([this](Vec2 pixel) {
    const PixelBox area = playArea();
    const bool inside = pixel.x >= static_cast<float>(area.x0) && pixel.x < static_cast<float>(area.x1) &&
                        pixel.y >= static_cast<float>(area.y0) && pixel.y < static_cast<float>(area.y1);
    return inside ? hitTest(pixelToWorld(pixel)) : nullptr;
  });
}
void Runtime::deliverRequests() { devices_.pumpRequests(); }
void Runtime::runStarts() { objects_.runStarts(); }
void Runtime::runUpdates() { objects_.runUpdates(); }
void Runtime::runScheduled() { scheduler_.runDue(); }
void Runtime::runRoutines() {
  const auto walk = objects_.liveComponents();
  Scheduler::runRoutines(*walk);
}
void Runtime::runTweens() { tweens_.run(); }
void Runtime::removeDestroyed() { objects_.removeDestroyed(); }

void Runtime::loadPendingScreen() {
  std::optional<Screens::Entry> entry = screens_.takePending();
  if (!entry) return;
  log::trace("screen load " + entry->name);

  // Everything that is not kept goes, with its routines, delayed calls and tweens.
  objects_.removeUnkept();
  scheduler_.dropOrphans();
  tweens_.dropOrphans();
  input_.forgetPressed();

  objects_.tellCreated(screens_.assemble(*entry));
  // The screen left takes its pictures along, before the new one makes its own.
  assets::releaseUnheld();
  prepareTextures();
}

PixelBox Runtime::playArea() const {
  const RenderDevice& d = devices_.render();
  return Camera::playArea(d.pixelWidth(), d.pixelHeight());
}

Vec2 Runtime::pixelToWorld(Vec2 pixel) const {
  const PixelBox area = playArea();
  const Vec2 inArea{pixel.x - static_cast<float>(area.x0), pixel.y - static_cast<float>(area.y0)};
  return camera_.pixelToWorld(inArea, area.x1 - area.x0, area.y1 - area.y0);
}

Vec2 Runtime::worldToPixel(Vec2 world) const {
  const PixelBox area = playArea();
  const Vec2 inArea = camera_.worldToPixel(world, area.x1 - area.x0, area.y1 - area.y0);
  return {inArea.x + static_cast<float>(area.x0), inArea.y + static_cast<float>(area.y0)};
}

}  // namespace rps
