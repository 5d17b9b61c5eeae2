#include "screens/FocusRing.h"

#include "menu/FocusNavigator.h"
#include "screens/ScreenKit.h"

namespace rps::kit {
namespace {

// Above every panel and pop-up.
constexpr int kRingLayer = kPopupLayer + 100;
// One corner's width in world units (the view is 10 high).
constexpr float kCornerWidth = 0.3f;
// The bracket's own corner in its 40 x 40 picture lies at (6, 6) from the upper left.
constexpr float kCornerPivot = 6.0f / 40.0f;

}  // namespace

void focusRing() {
  ScreenObject& ring = ScreenObject::create("focusRing");
  auto& navigator = ring.addComponent<FocusNavigator>();
  SpriteRef corner = spriteOfWidth("art/settings/focus_corner", kCornerWidth, 1, kCornerPivot, 1 - kCornerPivot);
  const char* names[4] = {"upperLeft", "upperRight", "lowerRight", "lowerLeft"};
  const Vec3 mirrors[4] = {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
  for (int i = 0; i < 4; ++i) {
    ScreenObject& c = ScreenObject::create(names[i], &ring);
    c.addSprite(corner);
    c.sortingLayer = kRingLayer;
    c.setLocalScale(mirrors[i]);
    c.setShown(false);
    navigator.corners[static_cast<std::size_t>(i)] = &c;
  }
}

}  // namespace rps::kit
