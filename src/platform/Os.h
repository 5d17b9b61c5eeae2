#pragma once
// The operating system as the game sees it: handing an address to the system (a web page in
// the browser, or an app link that brings that app to the front) and asking the Android
// runtime whether an app can be launched. The Android build puts the engine's bridge to the
// Android runtime behind Host; desktop and headless runs use the stand-in of
// src/engine/standins, on which no Android app is ever installed.
#include <string>

namespace rps::os {

// Hands `url` to the system. Only http, https, fb and instagram addresses are opened; any
// other address is refused with an error line. True when the system took the address.
bool openUrl(const std::string& url);

// Whether an Android app with the package id `bundle` can be launched, asked through the
// Android runtime: the static field "currentActivity" of the engine's player activity class,
// "getPackageManager" on it, then "getLaunchIntentForPackage" with `bundle` (an intent means
// yes, none means no). When a step fails the answer is false and `failure` holds its message.
bool appLaunchIntentExists(const std::string& bundle, std::string& failure);

// True for the address kinds openUrl hands over.
bool openableUrl(const std::string& url);

// The device's side of the two services.
class Host {
 public:
  virtual ~Host() = default;
  // Opens an address that openableUrl accepted; false with `error` when the system refused.
  virtual bool open(const std::string& url, std::string& error) = 0;
  virtual bool launchIntentExists(const std::string& bundle, std::string& failure) = 0;
};

// The host the game talks to: the one installed, else the process-wide desktop stand-in.
Host& host();
// Installs `host` (null goes back to the desktop stand-in); the caller keeps it alive.
void setHost(Host* host);

}  // namespace rps::os
