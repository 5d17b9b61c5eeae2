#pragma once
// Where a layout rectangle lies in the world, for tests of what covers what.
#include "platform/Scene.h"

namespace rps::testing {

struct Extent {
  float left, bottom, right, top;

  bool contains(const Extent& inner) const {
    return inner.left >= left && inner.right <= right && inner.bottom >= bottom && inner.top <= top;
  }
};

// The rectangle's corners by its world position, pivot and scale (the object is not turned).
inline Extent worldExtent(const ScreenObject& o) {
  Vec2 size = o.rectSize(), scale = o.worldScale(), pivot = o.rect()->pivot;
  Vec3 at = o.position();
  return {at.x - pivot.x * size.x * scale.x, at.y - pivot.y * size.y * scale.y, at.x + (1 - pivot.x) * size.x * scale.x,
          at.y + (1 - pivot.y) * size.y * scale.y};
}

}  // namespace rps::testing
