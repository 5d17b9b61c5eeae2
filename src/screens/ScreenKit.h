#pragma once
// Small builders the screen assemblies share: canvases, pictures, labels and the services every
// screen carries (screen measures, the sound manager).
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "presentation/GameResolution.h"

namespace rps::kit {

// Sorting layers, back to front.
inline constexpr int kBackgroundLayer = -100;
inline constexpr int kWorldLayer = 0;
inline constexpr int kHandsLayer = 10;
inline constexpr int kFlashLayer = 20;
inline constexpr int kInterfaceLayer = 100;
inline constexpr int kOverlayLayer = 200;
inline constexpr int kPopupLayer = 300;

// How far the match's camera shake moves the view each way, in world units: backgrounds and
// full-screen backdrops reach at least this far past the view's edges.
inline constexpr float kShakeReach = 1.0f;

// The width of the game's portrait (9:16) screen in layout units, 1000 being its height (562.5);
// narrower, taller screens show the interface smaller, so that it keeps inside their sides.
inline constexpr float kPortraitWidth = 1000 * GameResolution::kPortraitAspect;

// The actions of the tagged buttons, then the screen-fitting component, the sound manager, the
// ad manager and the focus ring, first on every screen.
void addServices();

// The camera's view measured now, in world units.
Vec2 viewSize();
float aspect();

// A root canvas whose layout units are SVG units: 1000 units are the view's height. It keeps
// the view's size when the screen changes size.
ScreenObject& canvas(const std::string& name, int layer);
// Runs `layout` again whenever the screen changes size, for as long as `owner` lives: for the
// parts of an assembly laid out from the screen's measures.
void refit(ScreenObject& owner, std::function<void()> layout);
// A button's action on the `T` that `holder` carries when the button is pressed: for a
// controller added after the buttons that reach it, once every part it takes exists.
template <class T>
std::function<void()> actionOn(ScreenObject& holder, void (T::*action)()) {
  ScreenObject* carrier = &holder;
  return [carrier, action] { (carrier->getComponent<T>()->*action)(); };
}
// A full-screen gradient backdrop and, when the tile picture exists, the scrolling tiles; the
// gradient reaches kShakeReach past the view on every side (the tile picture is drawn tall
// enough for the same).
void background();

// Every picture the screens show is made through these builders. A picture with words in it
// comes in the game's languages, made by the art recipes: NAME.svg in English and NAME_tr.svg in
// Turkish; the builders then give the one sprite object that follows the device's language
// (presentation/PictureLanguage.h). A picture without a Turkish file is the same in both.
SpriteRef sprite(const std::string& art, float displayScale = 1.0f, float pivotX = 0.5f, float pivotY = 0.5f);

// A sprite of assets/<art>.svg whose own width is `worldWidth` world units (whatever its SVG
// size), rasterised for an object that the screen scales by `objectScale`.
SpriteRef spriteOfWidth(const std::string& art, float worldWidth, float objectScale, float pivotX = 0.5f,
                        float pivotY = 0.5f);

ScreenObject& worldSprite(const std::string& name, ScreenObject* parent, const std::string& art, float displayScale,
                          int layer);
ScreenObject& image(const std::string& name, ScreenObject& parent, const std::string& art, Vec2 anchored, Vec2 size);
ScreenObject& label(const std::string& name, ScreenObject& parent, const std::string& text, Vec2 anchored, Vec2 size,
                    float fontSize, FontFace font = FontFace::Body);
// A label for a player's name, empty until the game writes the name: a long name shrinks to fit
// down to a readable 70 % of `fontSize`, and a longer one is cut with an ellipsis.
ScreenObject& nameLabel(const std::string& name, ScreenObject& parent, Vec2 anchored, Vec2 size, float fontSize,
                        FontFace font = FontFace::Body);
// Flag pictures by lower-case two-letter region code, drawn at `scale` of their own 120 x 80
// size, which is then their native size. A code without a flag of its own has none (null): its
// place stays empty.
std::function<SpriteRef(const std::string& code)> flagAtlas(float scale);
// The game's logo, as the sign-in and the welcome screen show it: 4.4 world units wide on the
// portrait screen once the logo's pulse has scaled it by the screen's aspect.
SpriteRef logoSprite();

// An empty layout rectangle (a group).
ScreenObject& group(const std::string& name, ScreenObject& parent, Vec2 anchored, Vec2 size);

// The art of a picture frame. `window`: the part of the frame's side inside its inner ink line,
// where the picture shows; `catchesPointer`: whether a press on the frame stops at it.
struct PictureFrame {
  std::string art;
  float window;
  bool catchesPointer;
};
// A player's picture under its frame: frame -> window -> picture, so the frame is the object
// two levels above the picture, drawn over the picture's edge (`layer` + 1; the picture on
// `layer`). The picture fills the window, catches no press and shows nothing until it is set.
ScreenObject& framedPicture(ScreenObject& parent, const PictureFrame& frame, const std::string& frameName,
                            const std::string& pictureName, Vec2 at, float side, int layer);

}  // namespace rps::kit
