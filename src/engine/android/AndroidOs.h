#pragma once
// The operating system's services on Android, through JNI on SDL's activity: an address is
// handed to the system as an ACTION_VIEW intent (the browser, or the app that owns an fb:// or
// instagram:// link), and an app's package id is looked up with the package manager's
// getLaunchIntentForPackage. Calls come from the game's thread, which SDL has attached to the
// Java VM. Built for a phone only.
#include <string>

#include "platform/Os.h"

namespace rps {

class AndroidOs : public os::Host {
 public:
  bool open(const std::string& url, std::string& error) override;
  bool launchIntentExists(const std::string& bundle, std::string& failure) override;
};

}  // namespace rps
