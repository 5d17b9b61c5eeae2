#include "engine/core/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rps {
namespace {

struct Box {
  float x0, y0, x1, y1;
};

bool same(float a, float b) { return std::fabs(a - b) < 1e-3f; }

Box bounds(const DrawnQuad& q) {
  Box b{q.corners[0].x, q.corners[0].y, q.corners[0].x, q.corners[0].y};
  for (const Vec2& c : q.corners) {
    b.x0 = std::min(b.x0, c.x);
    b.y0 = std::min(b.y0, c.y);
    b.x1 = std::max(b.x1, c.x);
    b.y1 = std::max(b.y1, c.y);
  }
  return b;
}

// Every corner on the bounding box's corners: a rectangle with upright edges.
bool upright(const DrawnQuad& q) {
  const auto& c = q.corners;
  return (same(c[0].y, c[1].y) && same(c[2].y, c[3].y) && same(c[0].x, c[3].x) && same(c[1].x, c[2].x)) ||
         (same(c[0].x, c[1].x) && same(c[2].x, c[3].x) && same(c[0].y, c[3].y) && same(c[1].y, c[2].y));
}

// Whether the intervals cover [from, to] with no gap.
bool spans(std::vector<std::pair<float, float>> intervals, float from, float to) {
  std::sort(intervals.begin(), intervals.end());
  float reached = from;
  for (const auto& [a, b] : intervals) {
    if (a > reached) break;
    reached = std::max(reached, b);
    if (reached >= to) return true;
  }
  return reached >= to;
}

// Covered by the boxes that span the whole height of `b` side by side, or its whole width one
// above the other.
bool covered(const Box& b, const std::vector<Box>& cover) {
  std::vector<std::pair<float, float>> across, down;
  for (const Box& c : cover) {
    if (c.y0 <= b.y0 && c.y1 >= b.y1) across.emplace_back(c.x0, c.x1);
    if (c.x0 <= b.x0 && c.x1 >= b.x1) down.emplace_back(c.y0, c.y1);
  }
  return spans(std::move(across), b.x0, b.x1) || spans(std::move(down), b.y0, b.y1);
}

// Walks the quads from the last drawn to the first, calling visit(i, bounds, covers) with what
// the quads drawn after quad i settle.
template <typename Visit>
void withLaterCovers(const std::vector<DrawnQuad>& quads, float width, float height, Visit visit) {
  // What quads drawn later settle: their settled pixels, or for an opaque upright rectangle
  // without them, the rectangle a pixel smaller on every side inside the screen.
  std::vector<Box> cover;
  for (std::size_t i = quads.size(); i-- > 0;) {
    const Box b = bounds(quads[i]);
    visit(i, b, cover);
    if (const auto& p = quads[i].settled) {
      if (!p->empty())
        cover.push_back({static_cast<float>(p->x0), static_cast<float>(p->y0), static_cast<float>(p->x1),
                         static_cast<float>(p->y1)});
    } else if (quads[i].opaque && upright(quads[i]) && b.x1 - b.x0 > 2 && b.y1 - b.y0 > 2) {
      cover.push_back({b.x0 <= 0 ? b.x0 : b.x0 + 1, b.y0 <= 0 ? b.y0 : b.y0 + 1, b.x1 >= width ? b.x1 : b.x1 - 1,
                       b.y1 >= height ? b.y1 : b.y1 - 1});
    }
  }
}

}  // namespace

std::vector<bool> hiddenQuads(const std::vector<DrawnQuad>& quads, float width, float height) {
  std::vector<bool> hidden(quads.size(), false);
  withLaterCovers(quads, width, height, [&](std::size_t i, const Box& b, const std::vector<Box>& cover) {
    Box seen{std::max(b.x0 - 1, 0.0f), std::max(b.y0 - 1, 0.0f), std::min(b.x1 + 1, width), std::min(b.y1 + 1, height)};
    hidden[i] = seen.x0 >= seen.x1 || seen.y0 >= seen.y1 || (!cover.empty() && covered(seen, cover));
  });
  return hidden;
}

std::vector<std::optional<PixelBox>> coveredParts(const std::vector<DrawnQuad>& quads, float width, float height) {
  std::vector<std::optional<PixelBox>> parts(quads.size());
  withLaterCovers(quads, width, height, [&](std::size_t i, const Box& b, const std::vector<Box>& cover) {
    long largest = kSmallestCoveredPart - 1;
    for (const Box& c : cover) {
      // Covers are whole pixels (settled pixels, or a rectangle's edges less a pixel).
      PixelBox part{static_cast<int>(std::ceil(std::max(c.x0, std::max(b.x0, 0.0f)))),
                    static_cast<int>(std::ceil(std::max(c.y0, std::max(b.y0, 0.0f)))),
                    static_cast<int>(std::floor(std::min(c.x1, std::min(b.x1, width)))),
                    static_cast<int>(std::floor(std::min(c.y1, std::min(b.y1, height))))};
      if (part.empty()) continue;
      const long area = static_cast<long>(part.x1 - part.x0) * (part.y1 - part.y0);
      if (area > largest) {
        largest = area;
        parts[i] = part;
      }
    }
  });
  return parts;
}

}  // namespace rps
