/*
 * Measures the screen in pixels and world units and hands the results to whoever asks. live
 * compares the stored pixel size with the display's on every call and measures again when they
 * differ.
 */
#include "presentation/GameResolution.h"

#include "platform/Display.h"
#include "platform/Log.h"
#include "shared/Settings.h"

namespace rps {

GameResolution* GameResolution::live() {
  // The qualified name reaches the base's lookup; a plain live() would call this method without
  // end.
  GameResolution* measures = Published<GameResolution>::live();
  if (measures && (measures->scrWidth != static_cast<float>(Display::pixelWidth()) ||
                   measures->scrHeight != static_cast<float>(Display::pixelHeight())))
    measures->measure();
  return measures;
}

GameResolution::Measures GameResolution::current() {
  if (GameResolution* r = live()) return {r->deviceScreenAspect, r->camWidth, r->camHeight};
  return {kPortraitAspect, kPortraitHeight * kPortraitAspect, kPortraitHeight};
}

void GameResolution::created() {
  publishUnlessLive();
  measure();
}

void GameResolution::measure() {
  scrWidth = static_cast<float>(Display::pixelWidth());
  scrHeight = static_cast<float>(Display::pixelHeight());
  deviceScreenResolution = {scrWidth, scrHeight};
  deviceScreenAspect = scrWidth / scrHeight;
  Display::setCameraAspect(deviceScreenAspect);
  // Half the view's height: with 5 on a 1080 x 1920 screen, camHeight is 10 and camWidth 10 *
  // 0.5625 = 5.625.
  float s = Display::orthographicSize();
  camHeight = 2 * s;
  camWidth = 2 * s * deviceScreenAspect;
}

void GameResolution::start() {
  Settings::meCountryCode = Display::regionCode();
  log::warning("COUNTRY CODE :" + *Settings::meCountryCode);
}

}  // namespace rps
