// The page's calls into the game: it is hidden or shown again (the browser stops drawing a
// hidden page, so the game hears of it here, at once, not at its next frame), the music it
// fetched late is here, and where an object of the screen is, for the page's tests to click it
// as a player would.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "engine/core/Runtime.h"
#include "engine/web/DataFolder.h"
#include "engine/web/LateMusic.h"
#include "platform/Assets.h"
#include "platform/Scene.h"

namespace {

// The body is JavaScript.
// clang-format off
EM_JS(void, rps_tell_object_pixel, (int found, float x, float y),
      { Module.rpsObjectPixel = found ? {x : x, y : y} : null; });
// clang-format on

}  // namespace

extern "C" {

// The page goes out of sight or is left: what changed is saved, and the folder written back,
// before the browser may end the page without another frame.
EMSCRIPTEN_KEEPALIVE void rps_page_hidden() {
  rps::Runtime::get().enterBackground();
  rps::browser::persistDataFolder();
}

EMSCRIPTEN_KEEPALIVE void rps_page_shown() { rps::Runtime::get().enterForeground(); }

// The page has written the music file in: it plays now if the game plays music.
EMSCRIPTEN_KEEPALIVE void rps_music_arrived() {
  rps::Runtime::get().devices().audio().fileArrived(rps::assets::path(rps::browser::kLateMusic));
}

// Where the centre of the shown object of that name or tag is drawn, in the canvas's pixels:
// Module.rpsObjectPixel = {x, y}, or null when no such object is shown. Returns whether it is.
EMSCRIPTEN_KEEPALIVE int rps_find_object(const char* name) {
  rps::ScreenObject* object = rps::scene::find(name, true);
  if (!object || !object->shown()) {
    rps_tell_object_pixel(0, 0, 0);
    return 0;
  }
  rps::Runtime& runtime = rps::Runtime::get();
  const rps::Vec2 pixel = runtime.worldToPixel(runtime.visualCentre(*object));
  rps_tell_object_pixel(1, pixel.x, pixel.y);
  return 1;
}

}  // extern "C"
