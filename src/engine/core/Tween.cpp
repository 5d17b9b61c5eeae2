#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/TweenEngine.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace rps {

float ease(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutBack: {
      constexpr float s = 1.70158f;
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InExpo:
      // The power alone gives about 0.001 at t = 0, so the ends are returned exactly.
      return t <= 0 ? 0.0f : t >= 1 ? 1.0f : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1.0f : t <= 0 ? 0.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(std::max(0.0f, 1 - u * u));
    }
    case Ease::OutBounce: {
      // Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1 / d; the
      // later ones dip to 0.75, 0.9375 and 0.984375.
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
      }
      if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
      }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
  }
  return t;
}

namespace {

// Both callbacks share one owner, the one set last. The flag tells a tween that has no owner from
// one whose owner has gone, since the weak pointer locks to null in both cases.
void setCallbackOwner(TweenState& state, Component& owner) {
  state.callbackOwner = owner.weak_from_this();
  state.hasCallbackOwner = true;
}

// The turn from one angle to another, in the range above -180 up to 180. From 350 to 10 the
// difference is -340, which becomes 20; an exact half turn comes out as +180.
float shortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Fills only the elements its channel uses and leaves the others as they were.
void read(const TweenState& t, ScreenObject& o, float out[4]) {
  switch (t.channel) {
    case TweenChannel::Position: {
      Vec3 p = o.position();
      out[0] = p.x, out[1] = p.y, out[2] = p.z;
      break;
    }
    case TweenChannel::LocalX:
      out[0] = o.localPosition().x;
      break;
    case TweenChannel::LocalY:
      out[0] = o.localPosition().y;
      break;
    case TweenChannel::Rotation:
      out[0] = o.rotation();
      break;
    case TweenChannel::Scale: {
      Vec3 s = o.localScale();
      out[0] = s.x, out[1] = s.y, out[2] = s.z;
      break;
    }
    case TweenChannel::Alpha:
      // The order image, sprite, text must match the one in write, or the start value would come
      // from a different part than the one changed.
      out[0] = o.image() ? o.image()->color.a : o.sprite() ? o.sprite()->color.a : o.text() ? o.text()->color.a : 1.0f;
      break;
    case TweenChannel::Tint: {
      Color c = o.sprite() ? o.sprite()->color : o.image() ? o.image()->color : Color{};
      out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
      break;
    }
    case TweenChannel::CameraShake:
      break;
  }
}

void write(const TweenState& t, ScreenObject& o, const float v[4]) {
  switch (t.channel) {
    case TweenChannel::Position: {
      // The position is fetched afresh so that axes outside the mask keep their current value;
      // this lets moveX and moveY run on one object together.
      Vec3 p = o.position();
      if (t.axisMask & 1) p.x = v[0];
      if (t.axisMask & 2) p.y = v[1];
      if (t.axisMask & 4) p.z = v[2];
      o.setPosition(p);
      break;
    }
    case TweenChannel::LocalX: {
      Vec3 p = o.localPosition();
      o.setLocalPosition({v[0], p.y, p.z});
      break;
    }
    case TweenChannel::LocalY: {
      Vec3 p = o.localPosition();
      o.setLocalPosition({p.x, v[0], p.z});
      break;
    }
    case TweenChannel::Rotation:
      o.setRotation(v[0]);
      break;
    case TweenChannel::Scale:
      o.setLocalScale({v[0], v[1], v[2]});
      break;
    case TweenChannel::Alpha:
      if (o.image())
        o.image()->color.a = v[0];
      else if (o.sprite())
        o.sprite()->color.a = v[0];
      else if (o.text())
        o.text()->color.a = v[0];
      break;
    case TweenChannel::Tint: {
      Color c{v[0], v[1], v[2], v[3]};
      if (o.sprite())
        o.sprite()->color = c;
      else if (o.image())
        o.image()->color = c;
      break;
    }
    case TweenChannel::CameraShake:
      break;
  }
}

// The value at eased progress `e` from start to end.
void interpolate(const TweenState& t, float e, float out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = t.start[i] + (t.end[i] - t.start[i]) * e;
  // Rotation takes the short way: from 350 to 10, half way is 360 and not 180.
  if (t.channel == TweenChannel::Rotation) out[0] = t.start[0] + shortestDelta(t.start[0], t.end[0]) * e;
}

void applyShake(TweenState& t, float progress) {
  Vec3& cam = Runtime::get().camera().position;
  std::size_t keys = t.shakeKeys.size() / 2;
  if (keys == 0 || progress >= 1) {
    cam = {t.origin[0], t.origin[1], t.origin[2]};
    return;
  }
  float at = progress * static_cast<float>(keys);
  auto i = static_cast<std::size_t>(at);
  float f = at - static_cast<float>(i);
  float x0 = i == 0 ? 0 : t.shakeKeys[2 * (i - 1)], y0 = i == 0 ? 0 : t.shakeKeys[2 * (i - 1) + 1];
  float x1 = t.shakeKeys[2 * i], y1 = t.shakeKeys[2 * i + 1];
  cam = {t.origin[0] + x0 + (x1 - x0) * f, t.origin[1] + y0 + (y1 - y0) * f, t.origin[2]};
}

void applyAt(TweenState& t, float loopProgress, bool backwards) {
  if (t.channel == TweenChannel::CameraShake) {
    applyShake(t, (static_cast<float>(t.loopsDone) + loopProgress) / static_cast<float>(std::max(1, t.loops)));
    return;
  }
  auto target = t.target.lock();
  if (!target) return;
  float v[4];
  if (loopProgress >= 1) {
    // A loop ends exactly on its value, whatever the easing and the rotation's short way did.
    const float* exact = backwards ? t.start : t.end;
    std::copy(exact, exact + 4, v);
  } else {
    interpolate(t, ease(t.ease, backwards ? 1 - loopProgress : loopProgress), v);
  }
  write(t, *target, v);
}

void begin(TweenState& t) {
  t.started = true;
  if (t.channel == TweenChannel::CameraShake) {
    Vec3 c = Runtime::get().camera().position;
    t.origin[0] = c.x, t.origin[1] = c.y, t.origin[2] = c.z;
    return;
  }
  if (t.fromMode) return;
  if (auto target = t.target.lock()) read(t, *target, t.start);
}

std::shared_ptr<TweenState> make(ScreenObject* target, TweenChannel channel, float duration) {
  auto t = std::make_shared<TweenState>();
  if (target) t->target = target->ref();
  t->channel = channel;
  t->duration = std::max(0.0f, duration);
  t->createdFrame = Runtime::get().clock().frameCount();
  if (target) read(*t, *target, t->end);
  Runtime::get().tweenRunner().add(t);
  return t;
}

Tween build(ScreenObject& o, TweenChannel channel, std::initializer_list<float> end, float duration,
            int axisMask = 0b111) {
  auto t = make(&o, channel, duration);
  int i = 0;
  // The state holds four floats, so `end` may list at most four.
  for (float v : end) t->end[i++] = v;
  t->axisMask = axisMask;
  return Tween(t);
}

}  // namespace

// One long step can end several loops: with a duration of 1, three loops and 2.5 seconds gone, it
// calls onStep twice and then places the target half way through the third.
bool advanceTween(TweenState& t, float seconds) {
  if (t.killed || t.finished) return false;
  t.elapsed += seconds;
  // The small tolerance lets a sum of frame times that falls just short of the delay count as
  // having reached it.
  if (t.elapsed + 1e-7 < t.delay) return true;
  if (!t.started) begin(t);
  double run = t.elapsed - t.delay;
  bool yoyo = t.loopType == LoopType::Yoyo;
  // Handled apart because the loop below would never end for an endless tween of no length, and
  // the progress would divide by zero. The target goes straight to its end value and onStep is
  // called once, whatever the loop count.
  if (t.duration <= 0) {
    t.loopsDone = t.loops;
    applyAt(t, 1, false);
    t.finished = true;
    if (t.onStep) t.onStep();
    if (t.onDone) t.onDone();
    return false;
  }
  while (t.loops < 0 || t.loopsDone < t.loops) {
    double loopEnd = static_cast<double>(t.duration) * (t.loopsDone + 1);
    if (run + 1e-6 < loopEnd) break;
    bool backwards = yoyo && (t.loopsDone % 2 == 1);
    // Applied before the count goes up, since the direction and the shake's progress are both
    // worked out from the loops already done.
    applyAt(t, 1, backwards);
    ++t.loopsDone;
    if (t.onStep) t.onStep();
    // onStep may have killed the tween; onDone is then not called.
    if (t.killed) return false;
  }
  if (t.loops >= 0 && t.loopsDone >= t.loops) {
    // Set before the callback, so active() is already false inside it.
    t.finished = true;
    if (t.onDone) t.onDone();
    return false;
  }
  // The tolerance above can make this slightly negative just after a loop ends; ease clamps it to
  // zero.
  auto local = static_cast<float>((run - static_cast<double>(t.duration) * t.loopsDone) / t.duration);
  applyAt(t, local, yoyo && (t.loopsDone % 2 == 1));
  return true;
}

Tween& Tween::setEase(Ease e) {
  if (state_) state_->ease = e;
  return *this;
}
Tween& Tween::delay(float seconds) {
  if (state_) state_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::loops(int count, LoopType type) {
  if (state_) {
    // A count of zero plays once; a negative count repeats until the tween is killed.
    state_->loops = count == 0 ? 1 : count;
    state_->loopType = type;
  }
  return *this;
}
// Turns the tween round: the value it was given becomes the start and the current one the end. A
// fade to 0 on an object with alpha 0.8 drops it to 0 at once, even before a delay, and brings it
// back to 0.8.
Tween& Tween::from() {
  if (!state_ || state_->channel == TweenChannel::CameraShake) return *this;
  auto target = state_->target.lock();
  if (!target) return *this;
  std::copy(std::begin(state_->end), std::end(state_->end), std::begin(state_->start));
  read(*state_, *target, state_->end);
  write(*state_, *target, state_->start);
  state_->fromMode = true;
  return *this;
}
// Called at the end of each loop, including the last, where it comes before onComplete's call.
Tween& Tween::onStepComplete(Component& owner, std::function<void()> call) {
  if (!state_) return *this;
  state_->onStep = std::move(call);
  setCallbackOwner(*state_, owner);
  return *this;
}
Tween& Tween::onComplete(Component& owner, std::function<void()> call) {
  if (!state_) return *this;
  state_->onDone = std::move(call);
  setCallbackOwner(*state_, owner);
  return *this;
}
Tween& Tween::unscaled() {
  if (state_) state_->unscaled = true;
  return *this;
}
// The target stays at the value it has reached, and the completion callback is not called.
void Tween::kill() {
  if (state_) state_->killed = true;
}
bool Tween::active() const { return state_ && !state_->killed && !state_->finished; }

namespace tween {
Tween move(ScreenObject& o, Vec3 world, float duration) {
  return build(o, TweenChannel::Position, {world.x, world.y, world.z}, duration);
}
Tween moveX(ScreenObject& o, float x, float duration) {
  // The zeros are placeholders: the mask lets only x through to the object.
  return build(o, TweenChannel::Position, {x, 0, 0}, duration, 0b001);
}
Tween moveY(ScreenObject& o, float y, float duration) {
  return build(o, TweenChannel::Position, {0, y, 0}, duration, 0b010);
}
Tween moveLocalX(ScreenObject& o, float x, float duration) { return build(o, TweenChannel::LocalX, {x}, duration); }
Tween moveLocalY(ScreenObject& o, float y, float duration) { return build(o, TweenChannel::LocalY, {y}, duration); }
Tween rotateZ(ScreenObject& o, float degrees, float duration) {
  return build(o, TweenChannel::Rotation, {degrees}, duration);
}
Tween scale(ScreenObject& o, Vec3 s, float duration) {
  return build(o, TweenChannel::Scale, {s.x, s.y, s.z}, duration);
}
Tween scale(ScreenObject& o, float s, float duration) { return build(o, TweenChannel::Scale, {s, s, s}, duration); }
Tween fade(ScreenObject& o, float alpha, float duration) { return build(o, TweenChannel::Alpha, {alpha}, duration); }
Tween tint(ScreenObject& o, Color c, float duration) {
  return build(o, TweenChannel::Tint, {c.r, c.g, c.b, c.a}, duration);
}

void killAll(ScreenObject& o) {
  for (const auto& t : Runtime::get().tweenRunner().tweens())
    if (t->target.lock().get() == &o) t->killed = true;
}

int activeCount(const ScreenObject& o) {
  int n = 0;
  for (const auto& t : Runtime::get().tweenRunner().tweens())
    if (t->target.lock().get() == &o && !t->killed && !t->finished) ++n;
  return n;
}

void shakeCamera(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  log::trace("camera shake");
  auto t = make(nullptr, TweenChannel::CameraShake, duration);
  t->targetsCamera = true;
  t->ease = Ease::Linear;
  int keys = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  float angle = Random::range(0.0f, 360.0f);
  for (int i = 0; i < keys; ++i) {
    bool last = i == keys - 1;
    float magnitude =
        last ? 0.0f : strength * (fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(keys) : 1.0f);
    // Each kick turns away from the last one, by half a turn give or take `randomness` degrees.
    angle += 180.0f + Random::range(-randomness, randomness);
    t->shakeKeys.push_back(magnitude * std::cos(degToRad(angle)));
    t->shakeKeys.push_back(magnitude * std::sin(degToRad(angle)));
  }
}
}  // namespace tween

}  // namespace rps
