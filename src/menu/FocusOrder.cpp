#include "menu/FocusOrder.h"

#include <cmath>

#include "platform/Math.h"

namespace rps::FocusOrder {
namespace {

// Boxes whose centres are this close in height (world units) share a row.
constexpr float kRowTolerance = 0.25f;
// A box off to the side counts this many times its sideways distance.
constexpr float kSidewaysWeight = 2.0f;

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

std::optional<std::size_t> next(const std::vector<Rect>& boxes, std::size_t from, Direction direction) {
  if (from >= boxes.size()) return first(boxes);
  const Vec2 origin = centre(boxes[from]);
  std::optional<std::size_t> best;
  float bestCost = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i == from) continue;
    const Vec2 d = centre(boxes[i]) - origin;
    float ahead = 0, sideways = 0;
    switch (direction) {
      case Direction::Up: ahead = d.y, sideways = d.x; break;
      case Direction::Down: ahead = -d.y, sideways = d.x; break;
      case Direction::Left: ahead = -d.x, sideways = d.y; break;
      case Direction::Right: ahead = d.x, sideways = d.y; break;
    }
    // Only what lies that way, more ahead than aside.
    if (ahead <= 0.01f || std::fabs(sideways) > ahead * 2) continue;
    const float cost = ahead + kSidewaysWeight * std::fabs(sideways);
    if (!best || cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace rps::FocusOrder
