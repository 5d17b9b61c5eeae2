#include "menu/FocusOrder.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace rps::FocusOrder {
namespace {

// Boxes whose centres are this close in height (world units) share a row.
constexpr float kRowTolerance = 0.25f;
// A box off to the side counts this many times its sideways distance.
constexpr float kSidewaysWeight = 2.0f;
constexpr float kInLineWeight = 0.5f;

Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

bool before(const Rect& a, const Rect& b) {
  Vec2 ca = centre(a), cb = centre(b);
  if (std::fabs(ca.y - cb.y) > kRowTolerance) return ca.y > cb.y;
  return ca.x < cb.x;
}

}  // namespace

std::optional<std::size_t> first(const std::vector<Rect>& boxes) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (!best || before(boxes[i], boxes[*best])) best = i;
  return best;
}

std::optional<std::size_t> nearest(const std::vector<Rect>& boxes, Vec2 place) {
  std::optional<std::size_t> best;
  float bestDistance = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Vec2 d = centre(boxes[i]) - place;
    const float distance = d.x * d.x + d.y * d.y;
    if (!best || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

std::optional<std::size_t> next(const std::vector<Rect>& boxes, std::size_t from, Direction direction) {
  if (from >= boxes.size()) return first(boxes);
  const Rect& a = boxes[from];
  const Vec2 origin = centre(a);
  std::optional<std::size_t> best;
  float bestCost = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i == from) continue;
    const Rect& b = boxes[i];
    const Vec2 d = centre(b) - origin;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const float ahead = direction == Direction::Up     ? d.y
                        : direction == Direction::Down ? -d.y
                        : direction == Direction::Left ? -d.x
                                                       : d.x;
    const float aside = vertical ? d.x : d.y;
    // Only what lies that way, more ahead than aside.
    if (ahead <= 0.01f || std::fabs(aside) > ahead * 2) continue;
    // Measured between the boxes' edges, so that a wide button just below is nearer than a
    // small one far below in line with the centre.
    const float gap = std::max(0.0f, ahead - (vertical ? (a.h + b.h) : (a.w + b.w)) / 2);
    const float sideways = std::max(0.0f, std::fabs(aside) - (vertical ? (a.w + b.w) : (a.h + b.h)) / 2);
    // Among boxes as near, the one more in line with the focused one.
    const float cost = gap + kSidewaysWeight * sideways + kInLineWeight * std::fabs(aside);
    if (!best || cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace rps::FocusOrder
