#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/TweenEngine.h"
#include "platform/Log.h"
#include "platform/Routine.h"

namespace rps {
namespace {
constexpr double kClockEpsilon = 1e-6;

std::unique_ptr<Runtime>& currentRuntime() {
  static std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
  return runtime;
}

NullRenderDevice& nullRender() {
  static NullRenderDevice device;
  return device;
}
RecordingAudioDevice& nullAudio() {
  static RecordingAudioDevice device;
  return device;
}

void collect(ScreenObject* o, std::vector<ScreenObject*>& out) {
  if (o->destroyed()) return;
  out.push_back(o);
  for (const auto& c : o->children()) collect(c.get(), out);
}

// The components of the objects in the same order as collect() lists the objects.
void collectComponents(const ScreenObject* o, std::vector<std::shared_ptr<Component>>& out) {
  if (o->destroyed()) return;
  out.insert(out.end(), o->components().begin(), o->components().end());
  for (const auto& c : o->children()) collectComponents(c.get(), out);
}
}  // namespace

Runtime& Runtime::get() { return *currentRuntime(); }

void Runtime::reset() {
  auto& slot = currentRuntime();
  RenderDevice* render = slot->render_;
  AudioDevice* audio = slot->audio_;
  auto screens = slot->screens_;
  // Objects go first, so that their components find the old runtime while they end.
  slot->roots_.clear();
  slot = std::make_unique<Runtime>();
  slot->render_ = render;
  slot->audio_ = audio;
  slot->screens_ = std::move(screens);
}

RenderDevice& Runtime::renderDevice() { return render_ ? *render_ : nullRender(); }
AudioDevice& Runtime::audioDevice() { return audio_ ? *audio_ : nullAudio(); }

void Runtime::step(float unscaledSeconds) {
  unscaledDt_ = std::clamp(unscaledSeconds, 0.0f, kMaxFrameSeconds);
  dt_ = background_ ? 0.0f : unscaledDt_ * rate_;
  unscaledTime_ += unscaledDt_;
  gameTime_ += dt_;
  ++frame_;

  dispatchInput();
  if (requestPump_) requestPump_();
  runStarts();
  runUpdates();
  runScheduled();
  runRoutines();
  runTweens();
  removeDestroyed();
  loadPendingScreen();
}

// ---- objects -------------------------------------------------------------------------------

void Runtime::addRoot(ScreenObject::Ptr root) { roots_.push_back(std::move(root)); }

void Runtime::detachRoot(const ScreenObject* root) {
  std::erase_if(roots_, [&](const ScreenObject::Ptr& r) { return r.get() == root; });
}

std::vector<ScreenObject*> Runtime::roots() const {
  std::vector<ScreenObject*> out;
  for (const auto& r : roots_)
    if (!r->destroyed()) out.push_back(r.get());
  return out;
}

void Runtime::notifyCreated(ScreenObject& object) {
  if (assembling_) assembled_.push_back(object.weak_from_this());
}

std::vector<std::shared_ptr<Component>> Runtime::liveComponents() const {
  // Walked several times a frame: sized at once for as many as the last walk found.
  static std::size_t lastCount = 0;
  std::vector<std::shared_ptr<Component>> out;
  out.reserve(lastCount);
  for (const auto& r : roots_) collectComponents(r.get(), out);
  lastCount = out.size();
  return out;
}

void Runtime::runStarts() {
  for (const auto& c : liveComponents()) {
    if (c->startCalled_ || !c->createdCalled_ || !c->active() || c->object().destroyed()) continue;
    c->startCalled_ = true;
    c->start();
  }
}

void Runtime::runUpdates() {
  for (const auto& c : liveComponents()) {
    if (!c->startCalled_ || !c->active() || c->object().destroyed()) continue;
    c->update();
  }
}

// ---- delayed calls and routines --------------------------------------------------------------

void Runtime::schedule(Component& owner, std::string name, double delay, std::function<void()> call) {
  scheduled_.push_back(
      {owner.weak_from_this(), std::move(name), gameTime_ + std::max(0.0, delay), scheduleOrder_++, std::move(call)});
}

void Runtime::cancel(const Component& owner, std::string_view name) {
  std::erase_if(scheduled_, [&](const ScheduledCall& s) {
    auto o = s.owner.lock();
    return o.get() == &owner && s.name == name;
  });
}

bool Runtime::scheduled(const Component& owner, std::string_view name) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const ScheduledCall& s) {
    auto o = s.owner.lock();
    return o.get() == &owner && s.name == name;
  });
}

void Runtime::runScheduled() {
  // Calls scheduled by these calls wait for the next frame, so that one that keeps
  // scheduling itself without delay cannot hold the frame forever.
  const uint64_t scheduledBefore = scheduleOrder_;
  for (;;) {
    auto due = scheduled_.end();
    for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it) {
      if (it->due > gameTime_ + kClockEpsilon || it->order >= scheduledBefore) continue;
      if (due == scheduled_.end() || it->due < due->due || (it->due == due->due && it->order < due->order)) due = it;
    }
    if (due == scheduled_.end()) break;
    ScheduledCall call = std::move(*due);
    scheduled_.erase(due);
    auto owner = call.owner.lock();
    if (!owner || owner->object().destroyed()) continue;
    call.call();
  }
  std::erase_if(scheduled_, [](const ScheduledCall& s) { return s.owner.expired(); });
}

void Runtime::runRoutines() {
  for (const auto& c : liveComponents()) {
    if (c->object().destroyed()) continue;
    // A routine may start or stop others while it runs, so walk by index and look again each
    // time; once one of them removed the object, the others wait for the removal.
    for (std::size_t i = 0; i < c->routines_.size() && !c->object().destroyed(); ++i) c->routines_[i]->step();
    std::erase_if(c->routines_, [](const std::unique_ptr<Routine>& r) { return r->done() && !r->running(); });
  }
}

// ---- tweens ----------------------------------------------------------------------------------

void Runtime::addTween(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }

void Runtime::runTweens() {
  // Callbacks may add tweens; those start moving from the next frame.
  std::vector<std::shared_ptr<TweenState>> current = tweens_;
  for (const auto& t : current) {
    if (t->killed || t->finished || t->createdFrame == frame_) continue;
    if (!t->targetsCamera) {
      auto target = t->target.lock();
      if (!target || target->destroyed()) {
        t->killed = true;
        continue;
      }
    }
    // Callbacks hold their maker's `this`: the tween goes with the component that made it.
    if (t->hasCallbackOwner) {
      auto owner = t->callbackOwner.lock();
      if (!owner || owner->object().destroyed()) {
        t->killed = true;
        continue;
      }
    }
    advanceTween(*t, t->unscaled ? unscaledDt_ : dt_);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->killed || t->finished; });
}

// ---- removals and screens ----------------------------------------------------------------------

void Runtime::removeDestroyed() {
  std::erase_if(roots_, [](const ScreenObject::Ptr& r) { return r->destroyed(); });
  // Kept between frames, so that this walk, made every frame, allocates nothing.
  static std::vector<ScreenObject*> objects;
  objects.clear();
  for (const auto& r : roots_) collect(r.get(), objects);
  for (ScreenObject* o : objects)
    std::erase_if(o->children_, [](const ScreenObject::Ptr& c) { return c->destroyed(); });
  objects.clear();
}

void Runtime::addScreen(Screens::Entry entry) {
  std::erase_if(screens_, [&](const Screens::Entry& e) { return e.name == entry.name; });
  screens_.push_back(std::move(entry));
}

bool Runtime::screenExists(std::string_view name) const {
  return std::any_of(screens_.begin(), screens_.end(), [&](const auto& e) { return e.name == name; });
}

bool Runtime::screenExists(int buildIndex) const {
  return std::any_of(screens_.begin(), screens_.end(), [&](const auto& e) { return e.buildIndex == buildIndex; });
}

void Runtime::requestLoad(std::string_view name) {
  for (const auto& e : screens_)
    if (e.name == name) {
      pendingScreen_ = e;
      return;
    }
  log::error("Screen " + std::string(name) + " does not exist");
}

void Runtime::requestLoad(int buildIndex) {
  for (const auto& e : screens_)
    if (e.buildIndex == buildIndex) {
      pendingScreen_ = e;
      return;
    }
  log::error("No screen at build position " + std::to_string(buildIndex));
}

void Runtime::loadPendingScreen() {
  if (!pendingScreen_) return;
  Screens::Entry entry = std::move(*pendingScreen_);
  pendingScreen_.reset();
  log::trace("screen load " + entry.name);

  // Everything that is not kept goes, with its routines, delayed calls and tweens.
  for (const auto& r : roots_)
    if (!r->keptAcrossScreens()) r->destroy();
  removeDestroyed();
  std::erase_if(scheduled_, [](const ScheduledCall& s) { return s.owner.expired(); });
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) {
    return (!t->targetsCamera && t->target.expired()) || (t->hasCallbackOwner && t->callbackOwner.expired());
  });
  pressedHandler_.reset();
  pressedButton_.reset();

  currentScreen_ = entry.name;
  assembling_ = true;
  assembled_.clear();
  entry.assemble();
  assembling_ = false;
  // Every object of the screen exists before any component hears of it.
  auto made = std::move(assembled_);
  assembled_.clear();
  for (const auto& weak : made) {
    auto object = weak.lock();
    if (!object || object->destroyed()) continue;
    for (const auto& c : object->components()) {
      if (c->createdCalled_) continue;
      c->createdCalled_ = true;
      c->created();
    }
  }
  // Components the screen added to objects it did not make (a kept object) hear of it too.
  for (const auto& c : liveComponents()) {
    if (c->createdCalled_) continue;
    c->createdCalled_ = true;
    c->created();
  }
}

// ---- input -----------------------------------------------------------------------------------

void Runtime::queuePointerDown(Vec2 pixel, bool synthetic) {
  pointerQueue_.push_back({PointerEvent::Kind::Down, pixel, synthetic});
}
void Runtime::queuePointerUp(Vec2 pixel, bool synthetic) {
  pointerQueue_.push_back({PointerEvent::Kind::Up, pixel, synthetic});
}
void Runtime::queuePointerUpOverNothing() { pointerQueue_.push_back({PointerEvent::Kind::UpOverNothing, {}}); }
void Runtime::queueKey(Key key, bool down) { keyQueue_.push_back({key, down}); }

void Runtime::dispatchInput() {
  keyPressed_.fill(false);
  for (const KeyEvent& k : keyQueue_) {
    auto i = static_cast<int>(k.key);
    if (k.down && !keyHeld_[i]) keyPressed_[i] = true;
    keyHeld_[i] = k.down;
  }
  keyQueue_.clear();
  gamepads_.dispatch();

  auto events = std::move(pointerQueue_);
  pointerQueue_.clear();
  pointerUsed_ = false;
  for (const PointerEvent& e : events) {
    if (!e.synthetic) pointerUsed_ = true;
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        pointerDown(pixelToWorld(e.pixel));
        break;
      case PointerEvent::Kind::Up:
        pointerUp(hitTest(pixelToWorld(e.pixel)));
        break;
      case PointerEvent::Kind::UpOverNothing:
        pointerUp(nullptr);
        break;
    }
  }
}

void Runtime::pointerDown(Vec2 world) {
  pressedHandler_.reset();
  pressedButton_.reset();
  ScreenObject* hit = hitTest(world);
  for (ScreenObject* o = hit; o; o = o->parent()) {
    if (!pressedButton_.lock() && o->button()) pressedButton_ = o->ref();
    for (const auto& c : o->components()) {
      if (dynamic_cast<PointerHandler*>(c.get())) {
        pressedHandler_ = c;
        break;
      }
    }
    if (!pressedHandler_.expired()) break;
  }
  if (auto handler = pressedHandler_.lock(); handler && handler->active())
    dynamic_cast<PointerHandler*>(handler.get())->onPointerDown();
}

void Runtime::pointerUp(ScreenObject* under) {
  auto handler = pressedHandler_.lock();
  auto button = pressedButton_.lock();
  pressedHandler_.reset();
  pressedButton_.reset();
  if (handler && handler->active() && !handler->object().destroyed())
    dynamic_cast<PointerHandler*>(handler.get())->onPointerUp(under);
  if (!button || button->destroyed() || !button->shown() || !button->button()->interactable) return;
  for (ScreenObject* o = under; o; o = o->parent())
    if (o == button.get()) {
      if (button->button()->onClick) button->button()->onClick();
      return;
    }
}

Vec2 Runtime::pixelToWorld(Vec2 pixel) const {
  const RenderDevice& d = const_cast<Runtime*>(this)->renderDevice();
  float unitsPerPixel = 2.0f * orthographicSize / static_cast<float>(d.pixelHeight());
  return {(pixel.x - d.pixelWidth() * 0.5f) * unitsPerPixel + cameraPosition.x,
          (d.pixelHeight() * 0.5f - pixel.y) * unitsPerPixel + cameraPosition.y};
}

Vec2 Runtime::worldToPixel(Vec2 world) const {
  const RenderDevice& d = const_cast<Runtime*>(this)->renderDevice();
  float pixelsPerUnit = static_cast<float>(d.pixelHeight()) / (2.0f * orthographicSize);
  return {(world.x - cameraPosition.x) * pixelsPerUnit + d.pixelWidth() * 0.5f,
          d.pixelHeight() * 0.5f - (world.y - cameraPosition.y) * pixelsPerUnit};
}

}  // namespace rps
