#pragma once
// The desktop and headless stand-in for the operating system's services. Addresses go to a
// system opener when one is set (the window build sets SDL_OpenURL) and are otherwise only
// traced ("os open ..."); no Android app is ever installed, so every launch-intent question
// answers no. Every call writes a trace line.
#include <functional>
#include <string>

#include "platform/Os.h"

namespace rps {

class DesktopOs : public os::Host {
 public:
  // Hands an address to the desktop; false with `error` when the desktop refused it.
  using SystemOpener = std::function<bool(const std::string& url, std::string& error)>;

  DesktopOs() = default;
  explicit DesktopOs(SystemOpener opener) : opener_(std::move(opener)) {}

  bool open(const std::string& url, std::string& error) override;
  bool launchIntentExists(const std::string& bundle, std::string& failure) override;

 private:
  SystemOpener opener_;
};

}  // namespace rps
