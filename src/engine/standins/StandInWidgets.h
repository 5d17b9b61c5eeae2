#pragma once
// Builders the stand-in SDK screens (advert cards, the login dialog) share. They are engine
// code, so they cannot use the game's screen kit; they follow the same units: layout units are
// SVG units, 1000 of them are the view's height.
#include <string>

#include "platform/Math.h"
#include "platform/Scene.h"

namespace rps::standin {

// A root canvas on `layer` covering the whole view.
ScreenObject& canvas(const std::string& name, int layer);
// The sprite of assets/<art>.svg drawn `size` layout units large.
SpriteRef pictureSprite(const std::string& art, Vec2 size);
// A picture of assets/<art>.svg at `at`, `size` layout units.
ScreenObject& picture(const std::string& name, ScreenObject& parent, const std::string& art, Vec2 at, Vec2 size);
// A text label: ink on cream, or white with an ink outline on colour.
ScreenObject& label(const std::string& name, ScreenObject& parent, const std::string& text, Vec2 at, Vec2 size,
                    float fontSize, FontFace font, bool onCream);

// Shrinks `card` to keep inside the sides of the view on screens narrower (taller) than 9:16,
// now and again whenever the screen changes size.
void fitToWidth(ScreenObject& card);

// A text in the player's language (Display::turkishTexts): English or Turkish, followed while
// it shows, so that a language chosen meanwhile reaches it at once.
class SpokenText : public Component {
 public:
  SpokenText(std::string english, std::string turkish) : english_(std::move(english)), turkish_(std::move(turkish)) {}
  void update() override { say(); }
  void say();

 private:
  std::string english_, turkish_;
};

// Gives `label` its words in the player's language, now and while it shows.
void speak(ScreenObject& label, std::string english, std::string turkish);

}  // namespace rps::standin
