#include "engine/android/AndroidVibrator.h"

#include <SDL_system.h>

#include "engine/android/JniCall.h"
#include "platform/Log.h"

namespace rps {

using jni::LocalRef;
using jni::threw;

namespace {

// Build.VERSION.SDK_INT: the phone's API level.
bool apiLevel(JNIEnv* env, int& level, std::string& failure) {
  LocalRef version(env, env->FindClass("android/os/Build$VERSION"));
  if (threw(env, "android.os.Build.VERSION", failure)) return false;
  jfieldID sdkInt = env->GetStaticFieldID(static_cast<jclass>(version.get()), "SDK_INT", "I");
  if (threw(env, "Build.VERSION.SDK_INT", failure)) return false;
  level = env->GetStaticIntField(static_cast<jclass>(version.get()), sdkInt);
  return !threw(env, "Build.VERSION.SDK_INT", failure);
}

// The activity's getSystemService("vibrator"): null where the phone has none.
bool systemVibrator(JNIEnv* env, LocalRef& activity, jobject& vibrator, std::string& failure) {
  LocalRef activityClass(env, env->GetObjectClass(activity.get()));
  jmethodID getSystemService = env->GetMethodID(static_cast<jclass>(activityClass.get()), "getSystemService",
                                                "(Ljava/lang/String;)Ljava/lang/Object;");
  if (threw(env, "getSystemService", failure)) return false;
  LocalRef name(env, env->NewStringUTF("vibrator"));
  if (threw(env, "NewStringUTF", failure)) return false;
  vibrator = env->CallObjectMethod(activity.get(), getSystemService, name.get());
  return !threw(env, "getSystemService", failure);
}

}  // namespace

AndroidVibrator::~AndroidVibrator() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) return;
  if (vibrator_) env->DeleteGlobalRef(vibrator_);
  if (effectClass_) env->DeleteGlobalRef(effectClass_);
}

bool AndroidVibrator::bind(JNIEnv* env, std::string& failure) {
  jobject activityObject = nullptr;
  if (!jni::activity(env, activityObject, failure)) return false;
  LocalRef activity(env, activityObject);
  if (!apiLevel(env, apiLevel_, failure)) return false;

  jobject found = nullptr;
  if (!systemVibrator(env, activity, found, failure)) return false;
  LocalRef vibrator(env, found);
  if (!vibrator) {
    state_ = State::Absent;
    return true;
  }
  LocalRef vibratorClass(env, env->FindClass("android/os/Vibrator"));
  if (threw(env, "android.os.Vibrator", failure)) return false;
  auto type = static_cast<jclass>(vibratorClass.get());
  jmethodID hasVibrator = env->GetMethodID(type, "hasVibrator", "()Z");
  if (threw(env, "Vibrator.hasVibrator", failure)) return false;
  const bool present = env->CallBooleanMethod(vibrator.get(), hasVibrator) == JNI_TRUE;
  if (threw(env, "Vibrator.hasVibrator", failure)) return false;
  if (!present) {
    state_ = State::Absent;
    return true;
  }

  if (apiLevel_ >= android::kOneShotApiLevel) {
    LocalRef effectClass(env, env->FindClass("android/os/VibrationEffect"));
    if (threw(env, "android.os.VibrationEffect", failure)) return false;
    createOneShot_ = env->GetStaticMethodID(static_cast<jclass>(effectClass.get()), "createOneShot",
                                            "(JI)Landroid/os/VibrationEffect;");
    if (threw(env, "VibrationEffect.createOneShot", failure)) return false;
    vibrateEffect_ = env->GetMethodID(type, "vibrate", "(Landroid/os/VibrationEffect;)V");
    if (threw(env, "Vibrator.vibrate(VibrationEffect)", failure)) return false;
    effectClass_ = static_cast<jclass>(env->NewGlobalRef(effectClass.get()));
  } else {
    vibrateMilliseconds_ = env->GetMethodID(type, "vibrate", "(J)V");
    if (threw(env, "Vibrator.vibrate(long)", failure)) return false;
  }
  vibrator_ = env->NewGlobalRef(vibrator.get());
  state_ = State::Ready;
  return true;
}

bool AndroidVibrator::buzz(JNIEnv* env, const android::VibratorCall& call, std::string& failure) {
  const auto length = static_cast<jlong>(call.milliseconds);
  if (!call.oneShot) {
    env->CallVoidMethod(vibrator_, vibrateMilliseconds_, length);
    return !threw(env, "Vibrator.vibrate(long)", failure);
  }
  // VibrationEffect.DEFAULT_AMPLITUDE: the device's own strength.
  constexpr jint kDefaultAmplitude = -1;
  LocalRef effect(env, env->CallStaticObjectMethod(effectClass_, createOneShot_, length, kDefaultAmplitude));
  if (threw(env, "VibrationEffect.createOneShot", failure)) return false;
  env->CallVoidMethod(vibrator_, vibrateEffect_, effect.get());
  return !threw(env, "Vibrator.vibrate(VibrationEffect)", failure);
}

void AndroidVibrator::vibrate(float seconds) {
  if (state_ == State::Absent || state_ == State::Broken) return;
  std::string failure;
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) failure = "the game's thread has no JNI environment";
  if (env && state_ == State::Unbound && !bind(env, failure)) env = nullptr;
  if (env && state_ == State::Ready) {
    const android::VibratorCall call = android::vibratorCall(apiLevel_, seconds);
    if (call.milliseconds == 0 || buzz(env, call, failure)) return;
  }
  if (state_ == State::Absent) return;
  state_ = State::Broken;
  log::error("The phone's vibrator cannot be used: " + failure);
}

}  // namespace rps
