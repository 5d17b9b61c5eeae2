#pragma once
// The screen, the main camera and the device's region.
#include <functional>
#include <string>

#include "platform/Math.h"

namespace rps::Display {

// The screen the game is laid out on, in pixels: the whole screen, or on one wider than the
// portrait 9:16 the centred column of that shape that the game keeps to.
int pixelWidth();
int pixelHeight();
// Half the camera's view height in world units.
float orthographicSize();
float cameraAspect();
void setCameraAspect(float aspect);
Vec3 cameraPosition();
// The device's two-letter region code in upper case ("TR"), or empty when there is none.
std::string regionCode();
// Whether the player's texts are Turkish: the game's own choice (its language setting, or the
// region), told once at start with setTurkishTexts; until then the region decides ("TR"). The
// stand-in SDKs' screens (advert cards, the banner, the login dialog) speak it too.
bool turkishTexts();
void setTurkishTexts(std::function<bool()> choice);

}  // namespace rps::Display
