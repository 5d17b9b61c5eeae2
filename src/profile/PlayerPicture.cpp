#include "profile/PlayerPicture.h"

#include <algorithm>

namespace rps {

SpriteRef playerPicture(bool guest, const SpriteRef& guestAvatar, const TextureRef& userImage,
                        const SpriteRef& noPhoto) {
  constexpr float kSide = 128;
  TextureRef texture = guest ? (guestAvatar ? guestAvatar->texture : nullptr) : userImage;
  if (!texture) return noPhoto;
  const float w = std::min(kSide, static_cast<float>(texture->width()));
  const float h = std::min(kSide, static_cast<float>(texture->height()));
  return makeSprite(texture, {0, 0, w, h}, 0, 0);
}

}  // namespace rps
