#include "menu/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "menu/FocusOrder.h"
#include "menu/PadShortcut.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace rps {
namespace {

// The buttons' boxes on the screen, in the buttons' order.
std::vector<Rect> boxesOf(const std::vector<ScreenObject*>& buttons) {
  std::vector<Rect> boxes;
  boxes.reserve(buttons.size());
  for (ScreenObject* b : buttons) boxes.push_back(scene::worldBounds(*b));
  return boxes;
}

using FocusOrder::Direction;

// How many earlier focuses are remembered, to come back to when a panel closes.
constexpr std::size_t kEarlierKept = 8;
// The ring stands this far (world units) outside the button and breathes by as much again.
constexpr float kRingGap = 0.04f;

// A button that is switched off is passed by, whatever press feel it carries.
bool pressable(const ScreenObject& o) {
  // Where there is a button part it decides alone; the pointer handlers are asked only on objects
  // without one.
  if (o.button()) return o.button()->interactable;
  for (const auto& c : o.components())
    if (dynamic_cast<PointerHandler*>(c.get()) && c->enabled()) return true;
  return false;
}

// How near (world units) a button's centre must be to where the ring stood to take its place.
constexpr float kSamePlace = 0.05f;

// The button that stands where the ring stood, when a button gave way to another in its very
// place (the mode switch showing its other value): the ring stays there.
ScreenObject* inPlaceOf(const std::optional<Vec2>& place, const std::vector<ScreenObject*>& buttons) {
  if (!place) return nullptr;
  for (ScreenObject* b : buttons) {
    const Rect box = scene::worldBounds(*b);
    if (std::fabs(box.x + box.w / 2 - place->x) < kSamePlace && std::fabs(box.y + box.h / 2 - place->y) < kSamePlace)
      return b;
  }
  return nullptr;
}

void collect(ScreenObject& o, std::vector<ScreenObject*>& out) {
  if (o.destroyed() || !o.shownSelf()) return;
  if (pressable(o) && scene::reachable(o)) out.push_back(&o);
  for (const auto& c : o.children()) collect(*c, out);
}

// The pads that steer the ring: those whose buttons no side of a match takes for itself.
std::vector<int> steeringPads() {
  std::vector<int> pads = Input::connectedPads();
  // Only A is asked about, but a pad claimed for it loses its arrows here as well.
  std::erase_if(pads, [](int pad) { return PadShortcut::claimed(pad, PadButton::A); });
  return pads;
}

std::optional<Direction> arrowPressed(const std::vector<int>& pads) {
  // The rows must stay in the order of FocusOrder::Direction, because the row's index is cast to
  // it. When two arrows go down in one frame the earlier row wins, so Up with Left gives Up.
  static const std::array<std::pair<Key, PadButton>, 4> kArrows = {{{Key::Up, PadButton::Up},
                                                                    {Key::Down, PadButton::Down},
                                                                    {Key::Left, PadButton::Left},
                                                                    {Key::Right, PadButton::Right}}};
  for (std::size_t i = 0; i < kArrows.size(); ++i) {
    bool pressed = Input::pressed(kArrows[i].first);
    for (int pad : pads) pressed = pressed || Input::padPressed(pad, kArrows[i].second);
    if (pressed) return static_cast<Direction>(i);
  }
  return std::nullopt;
}

}  // namespace

void FocusNavigator::start() { placeRing(); }

std::vector<ScreenObject*> FocusNavigator::candidates() {
  std::vector<ScreenObject*> out;
  for (ScreenObject* root : scene::roots()) collect(*root, out);
  return out;
}

// Hiding the ring leaves focused_ as it was, which is how the ring can come back to the same
// button.
ScreenObject* FocusNavigator::focused() const { return ringShown_ ? focused_.lock().get() : nullptr; }

ScreenObject* FocusNavigator::current(const std::vector<ScreenObject*>& buttons) {
  auto valid = [&buttons](const ObjectRef& r) {
    auto o = r.lock();
    return o && std::find(buttons.begin(), buttons.end(), o.get()) != buttons.end() ? o.get() : nullptr;
  };
  if (ScreenObject* o = valid(focused_)) return o;
  if (ScreenObject* o = inPlaceOf(lastPlace_, buttons)) return o;
  for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it)
    if (ScreenObject* o = valid(*it)) return o;
  const std::vector<Rect> boxes = boxesOf(buttons);
  auto first = lastPlace_ ? FocusOrder::nearest(boxes, *lastPlace_) : FocusOrder::first(boxes);
  return first ? buttons[*first] : nullptr;
}

void FocusNavigator::focus(ScreenObject* button) {
  auto was = focused_.lock();
  // Focusing the same button again must change nothing, or repeated calls would push the useful
  // entries out of earlier_.
  if (button == was.get()) return;
  if (was) {
    earlier_.push_back(focused_);
    if (earlier_.size() > kEarlierKept) earlier_.erase(earlier_.begin());
  }
  focused_ = button ? button->ref() : ObjectRef{};
  if (button) log::trace("focus " + button->name());
}

void FocusNavigator::move(int direction, const std::vector<ScreenObject*>& buttons) {
  ScreenObject* from = current(buttons);
  if (!from) return;
  const std::vector<Rect> boxes = boxesOf(buttons);
  const auto at = static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), from) - buttons.begin());
  // With nothing that way the ring stays on `from`, which may itself be a fallback rather than the
  // old focus, so it is still passed to focus().
  auto next = FocusOrder::next(boxes, at, static_cast<Direction>(direction));
  focus(next ? buttons[*next] : from);
}

void FocusNavigator::press(int pad) {
  ScreenObject* button = focused();
  if (!button) return;
  Input::pressLikeFinger(*button);
  // The button and the source of the press are both kept, so that only the same pad or key ends
  // it, even if the ring moves on meanwhile.
  pressed_ = button->ref();
  pressingPad_ = pad;
}

void FocusNavigator::letGoWhenReleased() {
  auto button = pressed_.lock();
  if (!button) return;
  const std::vector<int> pads = Input::connectedPads();
  // A pad unplugged during a press would not report its release, so its absence ends the press
  // too.
  const bool padGone = pressingPad_ >= 0 && std::find(pads.begin(), pads.end(), pressingPad_) == pads.end();
  const bool released = pressingPad_ < 0 ? !Input::held(Key::Enter) : Input::padReleased(pressingPad_, PadButton::A);
  if (!released && !padGone) return;
  // Forgotten before the release is sent, and also when the button is already destroyed, so that a
  // new press can begin.
  pressed_.reset();
  if (!button->destroyed()) Input::releaseLikeFinger(*button);
}

void FocusNavigator::update() {
  letGoWhenReleased();
  if (Input::pointerUsed()) ringShown_ = false;
  const std::vector<int> pads = steeringPads();
  auto arrow = arrowPressed(pads);
  // Here -2 means no confirm, -1 the Enter key and 0 or more a pad. Enter goes before the pads,
  // and among pads the first in the list wins.
  int confirmPad = Input::pressed(Key::Enter) ? -1 : -2;
  for (int pad : pads)
    if (confirmPad == -2 && Input::padPressed(pad, PadButton::A)) confirmPad = pad;
  if (arrow || confirmPad != -2) {
    const std::vector<ScreenObject*> buttons = candidates();
    if (!ringShown_) {
      // The first arrow or Enter shows the ring where it was; the next one moves or presses.
      ringShown_ = true;
      focus(current(buttons));
    } else if (arrow) {
      move(static_cast<int>(*arrow), buttons);
    } else if (!pressed_.lock()) {
      // The focused button may have become unusable since the last frame, so the focus is settled
      // before pressing.
      focus(current(buttons));
      press(confirmPad);
    }
  }
  // A button that went (a panel closed over it, a screen changed) hands the ring on.
  if (ringShown_) {
    // Gathered again, since the press just above may have changed which buttons can be reached.
    ScreenObject* now = current(candidates());
    if (now != focused_.lock().get()) focus(now);
  }
  placeRing();
}

void FocusNavigator::placeRing() {
  ScreenObject* button = focused();
  for (ScreenObject* corner : corners)
    if (corner) corner->setShown(button != nullptr);
  if (!button) return;
  const Rect box = scene::worldBounds(*button);
  // Stored while the button still exists, so that current() can look for the nearest one after it
  // has gone.
  lastPlace_ = Vec2{box.x + box.w / 2, box.y + box.h / 2};
  // The sine term runs from 0 to 1, so g swings between 0.04 and 0.08. Unscaled time keeps the
  // ring breathing when game time is slowed or stopped.
  const float breathe = kRingGap * (1 + std::sin(static_cast<float>(Time::unscaledTime()) * 6.0f)) / 2;
  const float g = kRingGap + breathe;
  const Vec2 places[4] = {{box.x - g, box.y + box.h + g},
                          {box.x + box.w + g, box.y + box.h + g},
                          {box.x + box.w + g, box.y - g},
                          {box.x - g, box.y - g}};
  for (int i = 0; i < 4; ++i)
    if (corners[i]) corners[i]->setPosition({places[i].x, places[i].y, 0});
}

}  // namespace rps
