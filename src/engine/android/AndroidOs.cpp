/*
 * Asks Android, through JNI, to open an address and to tell whether an app can be launched. Both
 * methods fetch the activity first, then look up classes and method ids by name and signature on
 * every call, caching nothing. A Java exception does not unwind C++ code; it stays pending, and
 * most JNI calls are not allowed in that state. That is why a `threw` check follows the calls that
 * can raise one and leaves the method early.
 */
#include "engine/android/AndroidOs.h"

#include "engine/android/JniCall.h"
#include "platform/Log.h"

namespace rps {

using jni::LocalRef;
using jni::threw;

// Does what Java writes as startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(url))). True
// means that Android accepted the request, not that the page has loaded.
bool AndroidOs::open(const std::string& url, std::string& error) {
  log::trace("os open " + url);
  JNIEnv* env = nullptr;
  jobject activityObject = nullptr;
  if (!jni::activity(env, activityObject, error)) return false;
  LocalRef activity(env, activityObject);

  LocalRef uriClass(env, env->FindClass("android/net/Uri"));
  if (threw(env, "android.net.Uri", error)) return false;
  // The signature must match the Java method exactly: a String goes in and a Uri comes out. A
  // mismatch raises NoSuchMethodError at this lookup.
  jmethodID parse =
      env->GetStaticMethodID(static_cast<jclass>(uriClass.get()), "parse", "(Ljava/lang/String;)Landroid/net/Uri;");
  if (threw(env, "Uri.parse", error)) return false;
  LocalRef text(env, env->NewStringUTF(url.c_str()));
  if (threw(env, "NewStringUTF", error)) return false;
  LocalRef uri(env, env->CallStaticObjectMethod(static_cast<jclass>(uriClass.get()), parse, text.get()));
  if (threw(env, "Uri.parse", error)) return false;

  LocalRef intentClass(env, env->FindClass("android/content/Intent"));
  if (threw(env, "android.content.Intent", error)) return false;
  jmethodID makeIntent =
      env->GetMethodID(static_cast<jclass>(intentClass.get()), "<init>", "(Ljava/lang/String;Landroid/net/Uri;)V");
  if (threw(env, "new Intent", error)) return false;
  LocalRef action(env, env->NewStringUTF("android.intent.action.VIEW"));
  if (threw(env, "NewStringUTF", error)) return false;
  LocalRef intent(env, env->NewObject(static_cast<jclass>(intentClass.get()), makeIntent, action.get(), uri.get()));
  if (threw(env, "new Intent", error)) return false;

  LocalRef activityClass(env, env->GetObjectClass(activity.get()));
  jmethodID startActivity =
      env->GetMethodID(static_cast<jclass>(activityClass.get()), "startActivity", "(Landroid/content/Intent;)V");
  if (threw(env, "startActivity", error)) return false;
  // No app for the address (ActivityNotFoundException) arrives here as a failure.
  env->CallVoidMethod(activity.get(), startActivity, intent.get());
  return !threw(env, "startActivity", error);
}

// False has two meanings: the question could not be asked, or there is no launch intent. Only the
// first writes to `failure`, so a caller that needs the difference should pass it in empty.
bool AndroidOs::launchIntentExists(const std::string& bundle, std::string& failure) {
  JNIEnv* env = nullptr;
  jobject activityObject = nullptr;
  if (!jni::activity(env, activityObject, failure)) return false;
  LocalRef activity(env, activityObject);

  LocalRef activityClass(env, env->GetObjectClass(activity.get()));
  jmethodID getPackageManager = env->GetMethodID(static_cast<jclass>(activityClass.get()), "getPackageManager",
                                                 "()Landroid/content/pm/PackageManager;");
  if (threw(env, "getPackageManager", failure)) return false;
  LocalRef packages(env, env->CallObjectMethod(activity.get(), getPackageManager));
  if (threw(env, "getPackageManager", failure)) return false;
  // A null result raises no exception, so `threw` does not catch it, and GetObjectClass below must
  // not be given null.
  if (!packages) {
    failure = "getPackageManager: no package manager";
    return false;
  }

  LocalRef packagesClass(env, env->GetObjectClass(packages.get()));
  jmethodID getLaunchIntent = env->GetMethodID(static_cast<jclass>(packagesClass.get()), "getLaunchIntentForPackage",
                                               "(Ljava/lang/String;)Landroid/content/Intent;");
  if (threw(env, "getLaunchIntentForPackage", failure)) return false;
  LocalRef name(env, env->NewStringUTF(bundle.c_str()));
  if (threw(env, "NewStringUTF", failure)) return false;
  // Null is an ordinary answer here: the package is not installed, has no activity to launch, or
  // is hidden from this app by Android's package visibility rules.
  LocalRef intent(env, env->CallObjectMethod(packages.get(), getLaunchIntent, name.get()));
  if (threw(env, "getLaunchIntentForPackage", failure)) return false;
  log::trace("os launch intent for " + bundle + (intent ? ": found" : ": none"));
  return static_cast<bool>(intent);
}

}  // namespace rps
