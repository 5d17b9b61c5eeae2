#pragma once
// Tests on a phone's screen size: the render device of that size is the runtime's for as long
// as the test holds it, so screen measures, layouts and pictures follow it. A new runtime has
// no devices: a fixture that resets the runtime after making one attaches it again.
#include <ostream>

#include "engine/core/Devices.h"
#include "engine/core/Runtime.h"

namespace rps::testing {

struct Phone {
  int width, height;
};

inline void PrintTo(const Phone& p, std::ostream* out) { *out << p.width << "x" << p.height; }

template <class Device = NullRenderDevice>
class ScreenOf {
 public:
  explicit ScreenOf(Phone phone) : device(phone.width, phone.height) { Runtime::get().devices().setRender(&device); }
  ~ScreenOf() { Runtime::get().devices().setRender(nullptr); }
  ScreenOf(const ScreenOf&) = delete;
  ScreenOf& operator=(const ScreenOf&) = delete;

  Device device;
};

}  // namespace rps::testing
