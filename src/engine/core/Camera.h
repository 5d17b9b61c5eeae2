#pragma once
// The orthographic camera: how much of the world the screen shows and where.
#include "engine/core/PixelBox.h"
#include "platform/Math.h"

namespace rps {

struct Camera {
  // Half the height of the view in world units.
  float orthographicSize = 5.0f;
  // Width over height of the screen.
  float aspect = 0.5625f;
  Vec3 position{0, 0, -10};

  // A screen pixel (from the top-left corner, y down) on a screen of that many pixels, in world
  // units (y up), and back.
  Vec2 pixelToWorld(Vec2 pixel, int pixelWidth, int pixelHeight) const;
  Vec2 worldToPixel(Vec2 world, int pixelWidth, int pixelHeight) const;
  // The aspect follows a screen of that size.
  void fit(int pixelWidth, int pixelHeight);

  // The pixels of a screen of that size that the game is laid out on: the whole screen, or on a
  // screen wider than the portrait 9:16 a centred column of that shape (the background is
  // carried to the sides).
  static PixelBox playArea(int pixelWidth, int pixelHeight);
};

}  // namespace rps
