#include "profile/PlayerPicture.h"

#include <algorithm>

#include "platform/Log.h"
#include "presentation/Label.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {

SpriteRef playerPicture(bool guest, const SpriteRef& guestAvatar, const TextureRef& userImage,
                        const SpriteRef& noPhoto) {
  constexpr float kSide = 128;
  // The guest avatar may itself be null, so it is tested before its texture is read; a guest
  // without a texture ends up with noPhoto too.
  TextureRef texture = guest ? (guestAvatar ? guestAvatar->texture : nullptr) : userImage;
  if (!texture) return noPhoto;
  // A 200 x 90 texture gives a 128 x 90 cut.
  const float w = std::min(kSide, static_cast<float>(texture->width()));
  const float h = std::min(kSide, static_cast<float>(texture->height()));
  return makeSprite(texture, {0, 0, w, h}, 0, 0);
}

void displayPlayerPhoto(ScreenObject* image, const SpriteRef& guestAvatar, const SpriteRef& noPhoto) {
  log::info("DisplayPHOTO");
  // Without a save manager the player counts as signed in.
  const bool guest = SaveManager::instance && SaveManager::instance->Load().isGuestPlayer;
  if (image && image->image()) image->image()->sprite = playerPicture(guest, guestAvatar, Settings::userImage, noPhoto);
}

void displayPlayer(ScreenObject* image, ScreenObject* nameLabel, const SpriteRef& guestAvatar,
                   const SpriteRef& noPhoto) {
  displayPlayerPhoto(image, guestAvatar, noPhoto);
  setText(nameLabel, Utils::StringReplace(Settings::userName.value_or("")));
}

}  // namespace rps
