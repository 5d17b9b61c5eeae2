#pragma once
// The references that a screen's assembly must set on a controller, checked when the screen's
// objects have been created. A missing one is a programmer error: the game stops there with
// the controller's and the reference's names, not with a crash in a later frame.
#include <cstdio>
#include <cstdlib>

namespace rps {

class Wiring {
 public:
  explicit Wiring(const char* controller) : controller_(controller) {}

  // `reference` is a pointer, a sprite or a function: anything that reads false while unset.
  template <class Reference>
  Wiring& require(const Reference& reference, const char* name) {
    if (!reference) missing(name);
    return *this;
  }

 private:
  [[noreturn]] void missing(const char* name) const {
    std::fprintf(stderr, "rps: the screen was assembled without %s.%s\n", controller_, name);
    std::abort();
  }

  const char* controller_;
};

}  // namespace rps
