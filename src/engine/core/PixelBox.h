#pragma once
// A rectangle of whole screen pixels: columns x0 to x1 and rows y0 to y1, the far ends left out.

namespace rps {

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  bool operator==(const PixelBox&) const = default;
};

}  // namespace rps
