#pragma once
// Which of the phone vibrator's calls a buzz takes: from API level 26 a one-shot
// VibrationEffect at the device's default strength, before it the older vibrate(long).
// Kept apart from JNI so the choice is tested on the desktop.
#include <cmath>

namespace rps::android {

// The first API level with VibrationEffect.createOneShot.
constexpr int kOneShotApiLevel = 26;

struct VibratorCall {
  bool oneShot = false;
  long long milliseconds = 0;  // 0: no call at all
};

// A buzz of `seconds` on a phone of API level `apiLevel`; a buzz shorter than half a
// millisecond, or not a number, makes no call (the vibrator refuses a zero length).
inline VibratorCall vibratorCall(int apiLevel, float seconds) {
  VibratorCall call;
  call.oneShot = apiLevel >= kOneShotApiLevel;
  if (!(seconds > 0.0f)) return call;
  // A buzz longer than a minute is a fault of its caller: it is cut there, not left running.
  const double capped = std::fmin(static_cast<double>(seconds), 60.0);
  call.milliseconds = std::llround(capped * 1000.0);
  return call;
}

}  // namespace rps::android
