#include "presentation/GameResolution.h"

#include "match/Settings.h"
#include "platform/Display.h"
#include "platform/Log.h"

namespace rps {

GameResolution* GameResolution::live() {
  GameResolution* measures = instance.lock().get();
  if (measures && (measures->scrWidth != static_cast<float>(Display::pixelWidth()) ||
                   measures->scrHeight != static_cast<float>(Display::pixelHeight())))
    measures->measure();
  return measures;
}

void GameResolution::created() {
  if (!instance.lock()) instance = ref<GameResolution>();
  measure();
}

void GameResolution::measure() {
  scrWidth = static_cast<float>(Display::pixelWidth());
  scrHeight = static_cast<float>(Display::pixelHeight());
  deviceScreenResolution = {scrWidth, scrHeight};
  deviceScreenAspect = scrWidth / scrHeight;
  Display::setCameraAspect(deviceScreenAspect);
  float s = Display::orthographicSize();
  camHeight = 2 * s;
  camWidth = 2 * s * deviceScreenAspect;
}

void GameResolution::start() {
  Settings::meCountryCode = Display::regionCode();
  log::warning("COUNTRY CODE :" + *Settings::meCountryCode);
}

}  // namespace rps
