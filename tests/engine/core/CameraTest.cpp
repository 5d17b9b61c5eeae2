#include <gtest/gtest.h>

#include "engine/core/Camera.h"

namespace rps {
namespace {

struct ScreenCase {
  int width, height;
  float orthographicSize;
  Vec3 position;
};

const ScreenCase kScreens[] = {
    {540, 960, 5, {0, 0, -10}},   {1080, 2340, 5, {0, 0, -10}},   {720, 1600, 5, {0.3f, -0.2f, -10}},
    {1920, 1080, 5, {0, 0, -10}}, {100, 100, 2.5f, {-3, 4, -10}}, {2340, 1080, 7, {1, 1, -10}},
};

::testing::Message describe(const ScreenCase& c) {
  return ::testing::Message() << c.width << "x" << c.height << " size " << c.orthographicSize << " at " << c.position.x
                              << "," << c.position.y;
}

// The conversions use the aspect set by fit, so it must be given the same width and height that
// are later passed to them.
Camera cameraFor(const ScreenCase& c) {
  Camera camera;
  camera.orthographicSize = c.orthographicSize;
  camera.position = c.position;
  camera.fit(c.width, c.height);
  return camera;
}

TEST(CameraTest, APixelComesBackFromTheWorldWhereItWent) {
  // Some pixels lie outside the smaller screens, and the last is outside all of them: the mapping
  // must carry on past the edges without clamping.
  const Vec2 pixels[] = {{0, 0}, {12.5f, 40}, {99, 99}, {270, 480}, {1079, 2339}, {-20, 3000}};
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(describe(c));
    Camera camera = cameraFor(c);
    for (Vec2 pixel : pixels) {
      Vec2 back = camera.worldToPixel(camera.pixelToWorld(pixel, c.width, c.height), c.width, c.height);
      EXPECT_NEAR(back.x, pixel.x, 1e-2f);
      EXPECT_NEAR(back.y, pixel.y, 1e-2f);
    }
  }
}

TEST(CameraTest, TheScreensEdgesLieAtTheViewsEdges) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(describe(c));
    Camera camera = cameraFor(c);
    // For the 100 by 100 screen of size 2.5 at (-3, 4) both halves are 2.5, so the top left is
    // (-5.5, 6.5) and the bottom right (-0.5, 1.5).
    const float halfHeight = c.orthographicSize, halfWidth = c.orthographicSize * camera.aspect;
    Vec2 topLeft = camera.pixelToWorld({0, 0}, c.width, c.height);
    EXPECT_NEAR(topLeft.x, c.position.x - halfWidth, 1e-4f);
    EXPECT_NEAR(topLeft.y, c.position.y + halfHeight, 1e-4f);
    Vec2 bottomRight =
        camera.pixelToWorld({static_cast<float>(c.width), static_cast<float>(c.height)}, c.width, c.height);
    EXPECT_NEAR(bottomRight.x, c.position.x + halfWidth, 1e-4f);
    EXPECT_NEAR(bottomRight.y, c.position.y - halfHeight, 1e-4f);
    Vec2 centre = camera.worldToPixel({c.position.x, c.position.y}, c.width, c.height);
    EXPECT_FLOAT_EQ(centre.x, c.width / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, c.height / 2.0f);
  }
}

TEST(CameraTest, FittingAScreenTakesItsWidthOverItsHeight) {
  Camera camera;
  camera.fit(1080, 2340);
  EXPECT_FLOAT_EQ(camera.aspect, 1080.0f / 2340.0f);
  camera.fit(1920, 1080);
  EXPECT_FLOAT_EQ(camera.aspect, 1920.0f / 1080.0f);
}

struct AreaCase {
  int width, height;
  PixelBox area;
};

// A screen up to 9:16 wide is the game's; a wider one keeps a centred 9:16 column.
TEST(CameraTest, TheGameKeepsToACentredPortraitColumnOnAWideScreen) {
  const AreaCase cases[] = {
      {540, 960, {0, 0, 540, 960}},       {1080, 2340, {0, 0, 1080, 2340}},   {720, 1600, {0, 0, 720, 1600}},
      {562, 1000, {0, 0, 562, 1000}},     {563, 1000, {0, 0, 563, 1000}},     {566, 1000, {1, 0, 564, 1000}},
      {1280, 720, {437, 0, 842, 720}},    {1920, 1080, {656, 0, 1264, 1080}}, {960, 960, {210, 0, 750, 960}},
      {2340, 1080, {866, 0, 1474, 1080}},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(Camera::playArea(c.width, c.height), c.area);
  }
}

}  // namespace
}  // namespace rps
