#include "engine/core/Camera.h"

namespace rps {

Vec2 Camera::pixelToWorld(Vec2 pixel, int pixelWidth, int pixelHeight) const {
  float unitsPerPixel = 2.0f * orthographicSize / static_cast<float>(pixelHeight);
  // With a 540x960 screen, size 5 and the camera at (0, 0), pixel (270, 0) becomes (0, 5).
  return {(pixel.x - pixelWidth * 0.5f) * unitsPerPixel + position.x,
          (pixelHeight * 0.5f - pixel.y) * unitsPerPixel + position.y};
}

Vec2 Camera::worldToPixel(Vec2 world, int pixelWidth, int pixelHeight) const {
  float pixelsPerUnit = static_cast<float>(pixelHeight) / (2.0f * orthographicSize);
  return {(world.x - position.x) * pixelsPerUnit + pixelWidth * 0.5f,
          pixelHeight * 0.5f - (world.y - position.y) * pixelsPerUnit};
}

void Camera::fit(int pixelWidth, int pixelHeight) {
  aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
}

PixelBox Camera::playArea(int pixelWidth, int pixelHeight) {
  // 9:16, as a whole number of pixels; a screen no wider than that is all the game's.
  const long portraitWidth = (static_cast<long>(pixelHeight) * 9 + 8) / 16;
  if (pixelWidth <= portraitWidth || pixelHeight <= 0) return {0, 0, pixelWidth, pixelHeight};
  const int left = static_cast<int>((pixelWidth - portraitWidth) / 2);
  return {left, 0, left + static_cast<int>(portraitWidth), pixelHeight};
}

}  // namespace rps
