#pragma once
// Small builders the screen assemblies share: canvases, pictures, labels and the services every
// screen carries (screen measures, the sound manager).
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Scene.h"

namespace rps::kit {

// Sorting layers, back to front.
inline constexpr int kBackgroundLayer = -100;
inline constexpr int kWorldLayer = 0;
inline constexpr int kHandsLayer = 10;
inline constexpr int kFlashLayer = 20;
inline constexpr int kInterfaceLayer = 100;
inline constexpr int kOverlayLayer = 200;
inline constexpr int kPopupLayer = 300;

// The actions of the tagged buttons, then the screen-fitting component, the sound manager and
// the ad manager, first on every screen.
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
// A full-screen gradient backdrop and, when the tile picture exists, the scrolling tiles.
void background();

// A sprite of assets/<art>.svg whose own width is `worldWidth` world units (whatever its SVG
// size), rasterised for an object that the screen scales by `objectScale`.
SpriteRef spriteOfWidth(const std::string& art, float worldWidth, float objectScale, float pivotX = 0.5f,
                        float pivotY = 0.5f);

ScreenObject& worldSprite(const std::string& name, ScreenObject* parent, const std::string& art, float displayScale,
                          int layer);
ScreenObject& image(const std::string& name, ScreenObject& parent, const std::string& art, Vec2 anchored, Vec2 size);
ScreenObject& label(const std::string& name, ScreenObject& parent, const std::string& text, Vec2 anchored, Vec2 size,
                    float fontSize, FontFace font = FontFace::Body);
// An empty layout rectangle (a group).
ScreenObject& group(const std::string& name, ScreenObject& parent, Vec2 anchored, Vec2 size);

}  // namespace rps::kit
