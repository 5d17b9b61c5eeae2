#pragma once
// Takes the screen's measures when its screen is built, and again whenever the screen changes
// size (a phone's window is resized at start, a desktop window by hand), and publishes them;
// also reads the device's region into Settings::meCountryCode.
#include "platform/Math.h"
#include "platform/Scene.h"

namespace rps {

class GameResolution : public Component, public Published<GameResolution> {
 public:
  float scrWidth = 0;
  float scrHeight = 0;
  float deviceScreenAspect = 0;
  Vec2 deviceScreenResolution;
  float camHeight = 0;
  float camWidth = 0;

  // The newest live screen-fitting component, empty between screens; its measures are those of
  // the screen as it is now: a component that re-fits reads the new ones, whichever hears of the
  // change first.
  static GameResolution* live();

  float DeviceScreenAspect() const { return deviceScreenAspect; }
  float CamWidth() const { return camWidth; }
  float CamHeight() const { return camHeight; }
  float ScreenWidth() const { return scrWidth; }
  float ScreenHeight() const { return scrHeight; }

  // The game's own portrait screen, the one every screen is drawn for: 9:16, ten world units high.
  static constexpr float kPortraitAspect = 9.0f / 16.0f;
  static constexpr float kPortraitHeight = 10.0f;

  // The measures of the live screen-fitting component, or those of the portrait screen when
  // none is live.
  struct Measures {
    float aspect;
    float camWidth;
    float camHeight;
  };
  static Measures current();

  void created() override;
  void start() override;
  void screenResized() override { measure(); }

 private:
  void measure();
};

}  // namespace rps
