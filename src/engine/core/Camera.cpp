/*
 * Converts between screen pixels and world units by one scale taken from the screen's height,
 * which must not be zero.
 */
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

}  // namespace rps
