#include "engine/core/Runtime.h"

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
  input_.dispatch([this](Vec2 pixel) { return hitTest(pixelToWorld(pixel)); });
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
  prepareTextures();
}

Vec2 Runtime::pixelToWorld(Vec2 pixel) const {
  const RenderDevice& d = devices_.render();
  return camera_.pixelToWorld(pixel, d.pixelWidth(), d.pixelHeight());
}

Vec2 Runtime::worldToPixel(Vec2 world) const {
  const RenderDevice& d = devices_.render();
  return camera_.worldToPixel(world, d.pixelWidth(), d.pixelHeight());
}

}  // namespace rps
