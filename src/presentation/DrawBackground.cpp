#include "presentation/DrawBackground.h"

#include <cmath>

#include "platform/Assets.h"
#include "presentation/GameResolution.h"

namespace rps {
namespace {
unsigned packed(Color c) {
  auto channel = [](float v) { return static_cast<unsigned>(std::lround(v * 255.0f)) & 0xFFu; };
  return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}
}  // namespace

void DrawBackground::start() {
  SetColor(Color{10 / 255.0f, 157 / 255.0f, 174 / 255.0f, 1}, Color{131 / 255.0f, 214 / 255.0f, 245 / 255.0f, 1});
}

void DrawBackground::SetColor(Color color1, Color color2) {
  const unsigned pixels[2] = {packed(color1), packed(color2)};  // bottom row first
  backgroundTexture = assets::texture(1, 2, pixels, true);
  if (!bg || !bg->image()) return;
  bg->image()->sprite = makeSprite(backgroundTexture, {0, 0, 1, 2}, 0.5f, 0.5f);
  fitToScreen();
}

// The gradient's rectangle is a x (screen width, height) in pixels, scaled to fill its parent's
// rectangle (the canvas, which the view's height fills) on every aspect, and beyond its edges by
// `reach`.
void DrawBackground::fitToScreen() {
  GameResolution* res = GameResolution::live();
  if (!res || !bg || !bg->rect()) return;
  float a = res->deviceScreenAspect;
  bg->rect()->size = {a * res->scrWidth, a * res->scrHeight};
  const ScreenObject* canvas = bg->parent();
  if (canvas && canvas->rect() && res->scrWidth > 0) {
    const float fill = canvas->rectSize().y / res->scrWidth;
    const Vec2 view = canvas->rectSize() * 0.01f;
    bg->setLocalScale({fill * (view.x + 2 * reach) / view.x, fill * (view.y + 2 * reach) / view.y, 1});
  }
}

}  // namespace rps
