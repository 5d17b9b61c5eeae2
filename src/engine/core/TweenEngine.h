#pragma once
// The engine's side of value animation: the state behind a Tween handle and its step.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Scene.h"
#include "platform/Tween.h"

namespace rps {

enum class TweenChannel { Position, LocalX, LocalY, Rotation, Scale, Alpha, Tint, CameraShake };

struct TweenState {
  ObjectRef target;  // empty for the camera shake
  bool targetsCamera = false;
  TweenChannel channel = TweenChannel::Position;
  float end[4]{};
  float start[4]{};
  int axisMask = 0b111;  // for Position: which world axes move
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool fromMode = false;
  bool unscaled = false;
  std::function<void()> onStep;
  std::function<void()> onDone;
  // The component whose callbacks these are; the tween is killed when it goes.
  std::weak_ptr<Component> callbackOwner;
  bool hasCallbackOwner = false;

  // Progress.
  int64_t createdFrame = 0;  // a tween starts moving in the frame after it was made
  double elapsed = 0;        // seconds since creation, delay included; double like the clocks, so
                             // that long tweens end in the same frame as a wait of that length
  bool started = false;
  bool finished = false;
  bool killed = false;
  int loopsDone = 0;

  // Camera shake: the offsets it passes through, and the camera's place before it began.
  std::vector<float> shakeKeys;
  float origin[4]{};
};

// Moves `tween` on by `seconds`; returns false once it has ended (finished or killed).
bool advanceTween(TweenState& tween, float seconds);

}  // namespace rps
