#include "engine/standins/StandInWidgets.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/Display.h"
#include "platform/Refit.h"

namespace rps::standin {

namespace {
// The camera's view in layout units (100 to a world unit).
Vec2 viewUnits() {
  // The orthographic size is half the view's height: 5 gives 10 world units, so 1000 layout units,
  // and 562.5 across at 9:16.
  float height = 2 * Display::orthographicSize();
  float width = height * static_cast<float>(Display::pixelWidth()) / static_cast<float>(Display::pixelHeight());
  return {width * 100, height * 100};
}
}  // namespace

ScreenObject& canvas(const std::string& name, int layer) {
  ScreenObject& c = ScreenObject::create(name);
  c.sortingLayer = layer;
  c.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, viewUnits(), false});
  c.setLocalScale({0.01f, 0.01f, 1});
  // Recomputes the size from the current display, since the rect above holds only the view at
  // creation.
  c.addComponent<Refit>([&c] { c.setRectSize(viewUnits()); });
  return c;
}

SpriteRef pictureSprite(const std::string& art, Vec2 size) {
  Vec2 own = assets::svgSize(art);
  return assets::sprite(art, own.x > 0 ? size.x / own.x : 1.0f);
}

ScreenObject& picture(const std::string& name, ScreenObject& parent, const std::string& art, Vec2 at, Vec2 size) {
  ScreenObject& o = ScreenObject::create(name, &parent);
  o.addImage(pictureSprite(art, size));
  o.rect()->size = size;
  o.setAnchoredPosition(at);
  return o;
}

ScreenObject& label(const std::string& name, ScreenObject& parent, const std::string& text, Vec2 at, Vec2 size,
                    float fontSize, FontFace font, bool onCream) {
  ScreenObject& o = ScreenObject::create(name, &parent);
  TextPart& t = o.addText(text);
  t.size = fontSize;
  t.font = font;
  if (onCream) {
    t.color = Color::rgb(0x17324D);
    t.outline = 0;
  } else {
    t.outline = 3;
  }
  o.rect()->size = size;
  o.setAnchoredPosition(at);
  return o;
}

void fitToWidth(ScreenObject& card) {
  auto fit = [&card] {
    constexpr float kPortraitWidth = 562.5f;  // a 9:16 screen's width in layout units
    const float scale = std::min(1.0f, viewUnits().x / kPortraitWidth);
    card.setLocalScale({scale, scale, 1});
  };
  fit();
  card.addComponent<Refit>(fit);
}

void speak(ScreenObject& label, std::string english, std::string turkish) {
  label.addComponent<SpokenText>(std::move(english), std::move(turkish)).say();
}

void SpokenText::say() {
  if (TextPart* text = object().text()) {
    const std::string& words = Display::turkishTexts() ? turkish_ : english_;
    if (text->text != words) text->text = words;
  }
}

}  // namespace rps::standin
