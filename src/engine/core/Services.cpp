// The game's static views of the runtime's clocks, randomness, display, screens, keys and the
// app's life.
#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/UniformDraws.h"
#include "platform/App.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Screens.h"
#include "platform/Time.h"

namespace rps {

namespace Time {
float deltaTime() { return Runtime::get().clock().deltaTime(); }
float unscaledDeltaTime() { return Runtime::get().clock().unscaledDeltaTime(); }
double time() { return Runtime::get().clock().gameTime(); }
double unscaledTime() { return Runtime::get().clock().unscaledTime(); }
float rate() { return Runtime::get().clock().rate(); }
void setRate(float rate) { Runtime::get().clock().setRate(std::max(0.0f, rate)); }
int64_t frameCount() { return Runtime::get().clock().frameCount(); }
}  // namespace Time

namespace Random {
// Both forms of range, and value through them, draw from this one generator, so the same seed
// followed by the same calls gives the same numbers.
void seed(uint64_t seed) { Runtime::get().random().seed(seed); }
// The upper end is left out: range(0, 3) gives 0, 1 or 2. An empty or reversed range gives its
// lower end without a draw, so the random sequence does not move on.
int range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Subtracting 1 cannot overflow, because the check above has shown that maxExclusive is greater
  // than another int.
  return draws::between(Runtime::get().random(), minInclusive, maxExclusive - 1);
}
float range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Drawn on a fine integer grid so that both ends can come up.
  constexpr uint64_t kSteps = 1u << 24;
  // There are kSteps + 1 outcomes, from 0 to kSteps itself, so f can be exactly 0 and exactly 1.
  const uint64_t step = draws::below(Runtime::get().random(), kSteps + 1);
  double f = static_cast<double>(step) / static_cast<double>(kSteps);
  // Worked out in double, so the distance between two very large floats of opposite sign does not
  // overflow.
  double v = static_cast<double>(minInclusive) + (static_cast<double>(maxInclusive) - minInclusive) * f;
  // Rounding back to float must not carry the result past either end.
  return std::clamp(static_cast<float>(v), minInclusive, maxInclusive);
}
// The result can be exactly 1, so code that scales it to an index has to allow for that.
float value() { return range(0.0f, 1.0f); }
}  // namespace Random

namespace Display {
int pixelWidth() {
  const PixelBox area = Runtime::get().playArea();
  return area.x1 - area.x0;
}
int pixelHeight() {
  const PixelBox area = Runtime::get().playArea();
  return area.y1 - area.y0;
}
float orthographicSize() { return Runtime::get().camera().orthographicSize; }
float cameraAspect() { return Runtime::get().camera().aspect; }
void setCameraAspect(float aspect) { Runtime::get().camera().aspect = aspect; }
Vec3 cameraPosition() { return Runtime::get().camera().position; }
std::string regionCode() { return Runtime::get().regionCode; }
namespace {
std::function<bool()>& turkishChoice() {
  static std::function<bool()> choice;
  return choice;
}
}  // namespace
bool turkishTexts() { return turkishChoice() ? turkishChoice()() : Runtime::get().regionCode == "TR"; }
void setTurkishTexts(std::function<bool()> choice) { turkishChoice() = std::move(choice); }
}  // namespace Display

namespace Screens {
void add(Entry entry) { Runtime::get().screenTable().add(std::move(entry)); }
void load(std::string_view name) { Runtime::get().screenTable().requestLoad(name); }
void load(int buildIndex) { Runtime::get().screenTable().requestLoad(buildIndex); }
const std::string& current() { return Runtime::get().screenTable().current(); }
bool exists(std::string_view name) { return Runtime::get().screenTable().exists(name); }
bool exists(int buildIndex) { return Runtime::get().screenTable().exists(buildIndex); }
}  // namespace Screens

namespace Input {
bool pressed(Key key) { return Runtime::get().input().keyPressed(key); }
bool held(Key key) { return Runtime::get().input().keyHeld(key); }
bool padPressed(int pad, PadButton button) { return Runtime::get().input().gamepads().pressed(pad, button); }
bool padReleased(int pad, PadButton button) { return Runtime::get().input().gamepads().released(pad, button); }
std::vector<int> connectedPads() { return Runtime::get().input().gamepads().connected(); }
bool pointerUsed() { return Runtime::get().input().pointerUsed(); }
void pressLikeFinger(const ScreenObject& o) {
  Runtime& rt = Runtime::get();
  rt.input().queuePointerDown(rt.worldToPixel(rt.visualCentre(o)), true);
}
void releaseLikeFinger(const ScreenObject& o) {
  Runtime& rt = Runtime::get();
  rt.input().queuePointerUp(rt.worldToPixel(rt.visualCentre(o)), true);
}
}  // namespace Input

namespace app {
void quit() { Runtime::get().requestQuit(); }
bool quitRequested() { return Runtime::get().quitRequested(); }
}  // namespace app

}  // namespace rps
