#pragma once
// The engine's one runtime: it owns the object tree, the clocks, the scheduler of delayed
// calls and routines, the value animations, the screen table, the input queue, the camera and
// the devices, and runs them in the frame's order. Backends drive it one frame at a time with
// `step`, then call `draw`.
//
// Frame order (the one place it is written down):
//   1. input: queued pointer and key events are dispatched
//   2. finished web requests are delivered
//   3. start calls of components that have not started
//   4. per-frame calls
//   5. delayed calls and timed routines
//   6. value animations
//   7. removals, then a pending screen load
//   (8. the backend draws)
// Runtime::step runs these stages from one table, in this order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/AttachedDevices.h"
#include "engine/core/Camera.h"
#include "engine/core/FrameClock.h"
#include "engine/core/InputQueue.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Scheduler.h"
#include "engine/core/ScreenTable.h"
#include "engine/core/TexturesAhead.h"
#include "engine/core/TweenRunner.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "platform/Tween.h"

namespace rps {

class Runtime {
 public:
  // The longest frame the clocks count (see FrameClock).
  static constexpr float kMaxFrameSeconds = FrameClock::kMaxFrameSeconds;

  Runtime() = default;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime() = default;

  static Runtime& get();
  // Ends the runtime and starts a new one, in every way as the process's first (tests, the end
  // of a run): the objects end first, while the runtime they know is still there, then the
  // changes registered with undoOnReset are undone, newest first; the new runtime has no
  // screens, devices, calls, tweens or input, and its clocks and randomness start again.
  static void reset();
  // Something outside the runtime that this run changed (an SDL hint) and that reset puts back.
  void undoOnReset(std::function<void()> undo) { undoOnReset_.push_back(std::move(undo)); }

  // The services: the runtime's interface (the game reaches them through platform/).
  FrameClock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  TweenRunner& tweenRunner() { return tweens_; }
  ScreenTable& screenTable() { return screens_; }
  InputQueue& input() { return input_; }
  Camera& camera() { return camera_; }
  AttachedDevices& devices() { return devices_; }
  ObjectTree& objects() { return objects_; }
  const FrameClock& clock() const { return clock_; }
  const Scheduler& scheduler() const { return scheduler_; }
  const TweenRunner& tweenRunner() const { return tweens_; }
  const ScreenTable& screenTable() const { return screens_; }
  const InputQueue& input() const { return input_; }
  const Camera& camera() const { return camera_; }
  const AttachedDevices& devices() const { return devices_; }
  const ObjectTree& objects() const { return objects_; }

  // One frame of `unscaledSeconds` (capped at kMaxFrameSeconds).
  void step(float unscaledSeconds);
  void draw();
  // Where every frame is drawn (a window): after a frame that took `frameSeconds`, makes
  // textures of pictures not shown yet whose pixels are prepared, for the time it leaves (see
  // TexturesAhead::timeAfter), then the texts of the parts that open soon.
  void makeAhead(double frameSeconds);
  TexturesAhead& texturesAhead() { return texturesAhead_; }

  // The screen's pixels the game is laid out on (Camera::playArea): Display's pixel size.
  PixelBox playArea() const;
  // World position of a screen pixel and back.
  Vec2 pixelToWorld(Vec2 pixel) const;
  Vec2 worldToPixel(Vec2 world) const;
  // The topmost shown object that catches the pointer at a world position.
  ScreenObject* hitTest(Vec2 world) const;
  // Whether a world position lies in the camera's view.
  bool inView(Vec2 world) const;
  // The world centre of what the object shows (its rectangle, else its sprite, else its place).
  Vec2 visualCentre(const ScreenObject& object) const;

  // The screen's size has changed (the render device already has its new size): the camera's
  // aspect follows, then every created component hears of it (Component::screenResized).
  void screenResized();
  // The app goes to the background or is back; a repeat of the state it is in is ignored. In
  // the background the game clock stands still (its rate is kept), the sounds that were playing
  // are paused and created components hear of it (Component::appBackground), then
  // `onBackground` runs (the save manager's flush). Coming back resumes those sounds.
  void enterBackground();
  void enterForeground();
  std::function<void()> onBackground;
  // The system is short of memory: cached pictures that can be made again are dropped.
  void lowMemory();

  std::string regionCode;

  std::mt19937_64& random() { return random_; }

  // The game asked to leave; the backend ends its run after the current frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  using Stage = void (Runtime::*)();
  // The stages of a frame, in the order written at the top of this file.
  static const std::array<Stage, 9>& frameStages();

  void dispatchInput();
  void deliverRequests();
  void runStarts();
  void runUpdates();
  void runScheduled();
  void runRoutines();
  void runTweens();
  void removeDestroyed();
  void loadPendingScreen();
  std::vector<ScreenObject*> drawOrder() const;
  // Has the device draw aside the pictures of the screen just assembled: those shown first,
  // from the top of the drawing down (the first frame draws from the bottom up), then the
  // hidden ones (panels and screens that open later), those that open soon first; and queues
  // them all to be made ahead in that order.
  void prepareTextures();
  // Asks the device for the texts of the parts that open soon, as drawing them would, until
  // `until` (one at least).
  void makeTextsAhead(TexturesAhead::Clock::time_point until);

  FrameClock clock_;
  TexturesAhead texturesAhead_;
  Camera camera_;
  AttachedDevices devices_;
  ObjectTree objects_;
  Scheduler scheduler_{clock_};
  TweenRunner tweens_{clock_};
  ScreenTable screens_;
  InputQueue input_;

  std::mt19937_64 random_{12345};
  bool quitRequested_ = false;
  std::vector<std::function<void()>> undoOnReset_;
};

}  // namespace rps
