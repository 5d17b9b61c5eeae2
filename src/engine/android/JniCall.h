#pragma once
// Small pieces for calling Java from the game's thread: local references that delete themselves,
// and Java exceptions turned into failure texts (an exception left pending would end the app at
// the next JNI call).
#include <jni.h>

#include <string>

namespace rps::jni {

// A local reference, deleted when it goes; empty when the call that made it returned null.
class LocalRef {
 public:
  LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
  ~LocalRef() {
    if (object_) env_->DeleteLocalRef(object_);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  jobject get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  JNIEnv* env_;
  jobject object_;
};

// True when the last call threw; the exception is cleared and `failure` reads
// "STEP: java.lang.SomeException: message".
bool threw(JNIEnv* env, const char* step, std::string& failure);

// The game thread's JNI environment and SDL's activity (a local reference); false with
// `failure` when SDL has none.
bool activity(JNIEnv*& env, jobject& activity, std::string& failure);

}  // namespace rps::jni
