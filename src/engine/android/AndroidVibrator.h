#pragma once
// The phone's vibrator through JNI on SDL's activity: getSystemService("vibrator") once, then
// each buzz as VibrationEffect.createOneShot(ms, DEFAULT_AMPLITUDE) from API level 26 and as
// vibrate(long) before it. A phone without a vibrator (hasVibrator() false) takes no calls;
// a binding that fails is said once in the log and not tried again. Calls come from the
// game's thread, which SDL has attached to the Java VM; the manifest asks for
// android.permission.VIBRATE. Built for a phone only.
#include <jni.h>

#include <string>

#include "engine/android/VibratorCall.h"
#include "platform/Vibration.h"

namespace rps {

class AndroidVibrator : public vibration::Vibrator {
 public:
  AndroidVibrator() = default;
  AndroidVibrator(const AndroidVibrator&) = delete;
  AndroidVibrator& operator=(const AndroidVibrator&) = delete;
  ~AndroidVibrator() override;

  void vibrate(float seconds) override;

 private:
  enum class State { Unbound, Ready, Absent, Broken };

  // Finds the system's vibrator and the calls this API level has; false with `failure`.
  bool bind(JNIEnv* env, std::string& failure);
  bool buzz(JNIEnv* env, const android::VibratorCall& call, std::string& failure);

  State state_ = State::Unbound;
  int apiLevel_ = 0;
  jobject vibrator_ = nullptr;    // global reference to android.os.Vibrator
  jclass effectClass_ = nullptr;  // global reference to android.os.VibrationEffect (26+)
  jmethodID createOneShot_ = nullptr;
  jmethodID vibrateEffect_ = nullptr;
  jmethodID vibrateMilliseconds_ = nullptr;
};

}  // namespace rps
