#include "presentation/BackgroundTileAnimation.h"

#include "platform/Time.h"
#include "presentation/GameResolution.h"

namespace rps {
namespace {
float width(const ScreenObject& o) { return o.spriteBounds().w; }
}  // namespace

void BackgroundTileAnimation::start() {
  GameResolution* res = GameResolution::live();
  if (!res || !backgroundSprite) return;
  bg1 = &ScreenObject::clone(*backgroundSprite, gameHolder);
  bg2 = &ScreenObject::clone(*backgroundSprite, gameHolder);
  bg1->setShown(true);
  bg2->setShown(true);
  fitToScreen();
}

// The tiles start again from the view's left edge, sized by the screen's aspect.
void BackgroundTileAnimation::fitToScreen() {
  GameResolution* res = GameResolution::live();
  if (!res || !bg1 || !bg2) return;
  float a = res->deviceScreenAspect;
  bg1->setLocalScale({1.1f * a, 1.1f * a, 0});
  bg2->setLocalScale({1.1f * a, 1.1f * a, 0});
  bg1->setPosition({-res->camWidth / 2, 0, 0});
  bg2->setPosition({bg1->position().x + width(*bg1), 0, 0});
}

void BackgroundTileAnimation::screenResized() { fitToScreen(); }

void BackgroundTileAnimation::update() {
  GameResolution* res = GameResolution::live();
  if (!res || !bg1 || !bg2) return;
  // World units for this frame on the game clock, so a rate of 0 halts the scrolling.
  float step = backgroundSpeed * Time::deltaTime();
  bg1->setPosition(bg1->position() - Vec3{step, 0, 0});
  bg2->setPosition(bg2->position() - Vec3{step, 0, 0});
  float w = res->camWidth;
  // With a view 6 wide and tiles 10 wide, a tile jumps at x = -3 - 5 = -8; the other then stands
  // at 2, so it lands at 12.
  if (bg1->position().x <= -w / 2 - width(*bg1) / 2)
    bg1->setPosition({bg2->position().x + width(*bg2), bg1->position().y, 0});
  if (bg2->position().x <= -w / 2 - width(*bg2) / 2)
    bg2->setPosition({bg1->position().x + width(*bg1), bg2->position().y, 0});
}

}  // namespace rps
