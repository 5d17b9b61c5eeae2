/*
 * Draws go through here on their way to the inner device. Each draw first adds an entry through
 * note(), then times the inner call and writes the time into that entry. clear() empties the list,
 * so report() sums one frame as long as the caller clears at its start.
 */
#include "QuadTally.h"

#include <algorithm>
#include <cstdio>

namespace rps {

void QuadTally::clear(Color color) {
  frame_.clear();
  inner_.clear(color);
}

void QuadTally::drawQuad(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint) {
  // Runs before the clock starts, so building the entry is not timed, and timeLast() finds it at
  // the back.
  note(texture, corners, tint);
  const auto start = std::chrono::steady_clock::now();
  inner_.drawQuad(texture, src, corners, tint);
  timeLast(start);
}

void QuadTally::drawQuadAround(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint,
                               const PixelBox& covered) {
  note(texture, corners, tint);
  const auto start = std::chrono::steady_clock::now();
  inner_.drawQuadAround(texture, src, corners, tint, covered);
  timeLast(start);
}

void QuadTally::timeLast(std::chrono::steady_clock::time_point start) {
  // Needs a non-empty list: back() on an empty vector is undefined.
  frame_.back().microseconds =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void QuadTally::note(const Texture& texture, const Vec2 corners[4], Color tint) {
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, corners[i].x);
    y0 = std::min(y0, corners[i].y);
    x1 = std::max(x1, corners[i].x);
    y1 = std::max(y1, corners[i].y);
  }
  // The corners' bounding box is clipped to the screen. At width 1080, x from -100 to 500 gives
  // 500; x from 1200 to 1300 gives 1080 - 1200 = -120, raised to 0. A turned quad counts its whole
  // box, more than it covers.
  double w = std::max(0.0f, std::min(x1, static_cast<float>(pixelWidth())) - std::max(x0, 0.0f));
  double h = std::max(0.0f, std::min(y1, static_cast<float>(pixelHeight())) - std::max(y0, 0.0f));
  char size[48];
  std::snprintf(size, sizeof size, " %dx%d", texture.width(), texture.height());
  frame_.push_back({texture.name() + size, w * h, inner_.opaque(texture) && tint.a >= 1.0f, tint});
}

std::string QuadTally::report() const {
  std::string out;
  double copied = 0, blended = 0;
  char line[256];
  for (const Quad& q : frame_) {
    (q.copied ? copied : blended) += q.pixels;
    std::snprintf(line, sizeof line, "  %-7s %10.0f %7.0f us  %s", q.copied ? "copy" : "blend", q.pixels,
                  q.microseconds, q.texture.c_str());
    out += line;
    if (!(q.tint == Color{})) {
      std::snprintf(line, sizeof line, "  tinted %.3f %.3f %.3f %.3f", q.tint.r, q.tint.g, q.tint.b, q.tint.a);
      out += line;
    }
    // Added apart from the buffer, so a name cut off at 256 bytes still ends its line.
    out += "\n";
  }
  // Overlapping quads each count in full, so a total can exceed one screen: 4147200 pixels at 1080
  // x 1920 print as 2.00.
  double screen = static_cast<double>(pixelWidth()) * pixelHeight();
  std::snprintf(line, sizeof line, "  %zu quads; screens' worth copied %.2f, blended %.2f\n", frame_.size(),
                copied / screen, blended / screen);
  return out + line;
}

}  // namespace rps
