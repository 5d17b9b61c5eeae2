/*
 * Two helpers for JNI callers: one turns a pending Java exception into a failure text, the other
 * fetches SDL's environment and activity, using the first to check that call.
 */
#include "engine/android/JniCall.h"

#include <SDL_system.h>

namespace rps::jni {

bool threw(JNIEnv* env, const char* step, std::string& failure) {
  if (!env->ExceptionCheck()) return false;
  LocalRef exception(env, env->ExceptionOccurred());
  // Cleared before anything else is looked up, since most JNI calls are forbidden while an
  // exception is pending.
  env->ExceptionClear();
  failure = step;
  LocalRef type(env, env->GetObjectClass(exception.get()));
  jmethodID toString = env->GetMethodID(static_cast<jclass>(type.get()), "toString", "()Ljava/lang/String;");
  // A failure while describing the exception leaves just the step's name, and the answer stays
  // true because the caller's own call did throw.
  if (!toString || env->ExceptionCheck()) {
    env->ExceptionClear();
    return true;
  }
  LocalRef text(env, env->CallObjectMethod(exception.get(), toString));
  if (env->ExceptionCheck() || !text) {
    env->ExceptionClear();
    return true;
  }
  const char* chars = env->GetStringUTFChars(static_cast<jstring>(text.get()), nullptr);
  if (chars) {
    failure += std::string(": ") + chars;
    env->ReleaseStringUTFChars(static_cast<jstring>(text.get()), chars);
  }
  return true;
}

bool activity(JNIEnv*& env, jobject& activity, std::string& failure) {
  env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) {
    failure = "the game's thread has no JNI environment";
    return false;
  }
  activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (threw(env, "SDL_AndroidGetActivity", failure)) return false;
  if (!activity) {
    failure = "SDL has no activity";
    return false;
  }
  return true;
}

}  // namespace rps::jni
