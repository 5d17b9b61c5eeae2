#pragma once
// The engine's one runtime: the object tree, the clocks, delayed calls, routines, value
// animations, screens, pointer dispatch and the devices. Backends drive it one frame at a
// time with `step`, then call `draw`.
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
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/core/Gamepads.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "platform/Tween.h"

namespace rps {

struct TweenState;

struct ScheduledCall {
  std::weak_ptr<Component> owner;
  std::string name;
  double due = 0;
  uint64_t order = 0;
  std::function<void()> call;
};

class Runtime {
 public:
  // The longest frame the clocks count: a stall, a debugger break or a return from the
  // background moves the game by at most this much.
  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

  static Runtime& get();
  // Drops every object, call, tween and screen and starts the clocks again (tests, start-up).
  static void reset();

  void setRenderDevice(RenderDevice* device) { render_ = device; }
  RenderDevice& renderDevice();
  void setAudioDevice(AudioDevice* device) { audio_ = device; }
  AudioDevice& audioDevice();
  // Something to call once per frame in stage 2 (the web client's pump).
  void setRequestPump(std::function<void()> pump) { requestPump_ = std::move(pump); }

  // One frame of `unscaledSeconds` (capped at kMaxFrameSeconds).
  void step(float unscaledSeconds);
  void draw();

  // Input, queued for the next frame's input stage. Positions in screen pixels.
  // A synthetic press (a key or pad standing in for a finger) does not count as pointer use.
  void queuePointerDown(Vec2 pixel, bool synthetic = false);
  void queuePointerUp(Vec2 pixel, bool synthetic = false);
  void queuePointerUpOverNothing();
  void queueKey(Key key, bool down);
  // World position of a screen pixel and back.
  Vec2 pixelToWorld(Vec2 pixel) const;
  Vec2 worldToPixel(Vec2 world) const;
  // The topmost shown object that catches the pointer at a world position.
  ScreenObject* hitTest(Vec2 world) const;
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
  bool inBackground() const { return background_; }
  std::function<void()> onBackground;
  // The system is short of memory: cached pictures that can be made again are dropped.
  void lowMemory();

  // Clocks.
  float deltaTime() const { return dt_; }
  float unscaledDeltaTime() const { return unscaledDt_; }
  double gameTime() const { return gameTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float rate() const { return rate_; }
  void setRate(float rate) { rate_ = rate; }
  int64_t frameCount() const { return frame_; }

  // Camera.
  float orthographicSize = 5.0f;
  float cameraAspect = 0.5625f;
  Vec3 cameraPosition{0, 0, -10};
  std::string regionCode;

  // Objects.
  void addRoot(ScreenObject::Ptr root);
  std::vector<ScreenObject*> roots() const;
  void detachRoot(const ScreenObject* root);
  void notifyCreated(ScreenObject& object);
  bool assembling() const { return assembling_; }

  // Delayed calls.
  void schedule(Component& owner, std::string name, double delay, std::function<void()> call);
  void cancel(const Component& owner, std::string_view name);
  bool scheduled(const Component& owner, std::string_view name) const;

  // Tweens.
  void addTween(std::shared_ptr<TweenState> tween);
  std::vector<std::shared_ptr<TweenState>>& tweens() { return tweens_; }

  // Screens.
  void addScreen(Screens::Entry entry);
  void requestLoad(std::string_view name);
  void requestLoad(int buildIndex);
  const std::string& currentScreen() const { return currentScreen_; }
  bool screenExists(std::string_view name) const;
  bool screenExists(int buildIndex) const;

  // Keys as seen in this frame.
  bool keyPressed(Key key) const { return keyPressed_[static_cast<int>(key)]; }
  bool keyHeld(Key key) const { return keyHeld_[static_cast<int>(key)]; }
  // A real finger or mouse press or release was dispatched in this frame.
  bool pointerUsed() const { return pointerUsed_; }
  Gamepads& gamepads() { return gamepads_; }

  std::mt19937_64& random() { return random_; }

  // The game asked to leave; the backend ends its run after the current frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  struct PointerEvent {
    enum class Kind { Down, Up, UpOverNothing } kind;
    Vec2 pixel;
    bool synthetic = false;
  };
  struct KeyEvent {
    Key key;
    bool down;
  };

  void dispatchInput();
  void pointerDown(Vec2 world);
  void pointerUp(ScreenObject* under);
  void runStarts();
  void runUpdates();
  void runScheduled();
  void runRoutines();
  void runTweens();
  void removeDestroyed();
  void loadPendingScreen();
  std::vector<std::shared_ptr<Component>> liveComponents() const;
  std::vector<ScreenObject*> drawOrder() const;

  RenderDevice* render_ = nullptr;
  AudioDevice* audio_ = nullptr;
  std::function<void()> requestPump_;

  // Every live component that has been told it was created, in creation order.
  void tellComponents(void (Component::*call)());

  float rate_ = 1;
  bool background_ = false;
  float dt_ = 0, unscaledDt_ = 0;
  double gameTime_ = 0, unscaledTime_ = 0;
  int64_t frame_ = 0;

  std::vector<ScreenObject::Ptr> roots_;
  std::vector<ScheduledCall> scheduled_;
  uint64_t scheduleOrder_ = 0;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::vector<Screens::Entry> screens_;
  std::optional<Screens::Entry> pendingScreen_;
  std::string currentScreen_;
  bool assembling_ = false;
  std::vector<std::weak_ptr<ScreenObject>> assembled_;

  std::vector<PointerEvent> pointerQueue_;
  std::vector<KeyEvent> keyQueue_;
  std::array<bool, static_cast<int>(Key::Count)> keyPressed_{};
  std::array<bool, static_cast<int>(Key::Count)> keyHeld_{};
  bool pointerUsed_ = false;
  Gamepads gamepads_;
  std::weak_ptr<Component> pressedHandler_;
  ObjectRef pressedButton_;

  std::mt19937_64 random_{12345};
  bool quitRequested_ = false;
};

}  // namespace rps
