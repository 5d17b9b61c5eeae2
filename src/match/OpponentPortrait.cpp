#include "match/OpponentPortrait.h"

#include "platform/Log.h"
#include "platform/Scene.h"

namespace rps {

Routine showOpponentPortrait(ScreenObject* image, TextureRef portrait) {
  if (!portrait) {
    log::error("Imaj yüklemede hata oluştu!");
    co_return;
  }
  if (image && image->image())
    image->image()->sprite = makeSprite(
        portrait, {0, 0, static_cast<float>(portrait->width()), static_cast<float>(portrait->height())}, 0, 0);
}

}  // namespace rps
