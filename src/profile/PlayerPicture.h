#pragma once
// The player's picture: the 128 x 128 square at the origin of the player's texture with its
// pivot at the lower-left corner; the guest avatar's texture for a guest, the signed-in
// player's picture otherwise.
#include "platform/Scene.h"
#include "platform/Texture.h"

namespace rps {

// `noPhoto` stands in for a signed-in player whose picture never arrived. A texture smaller
// than 128 x 128 is cut to its own size rather than reaching past its edges.
SpriteRef playerPicture(bool guest, const SpriteRef& guestAvatar, const TextureRef& userImage,
                        const SpriteRef& noPhoto);

// Logs "DisplayPHOTO" and shows the player's picture in `image`, a guest's or a signed-in
// player's as the saved record says; an object without an image part is left as it is.
void displayPlayerPhoto(ScreenObject* image, const SpriteRef& guestAvatar, const SpriteRef& noPhoto);

// The same, and the shown form of the player's name in `nameLabel` (a missing label is skipped).
void displayPlayer(ScreenObject* image, ScreenObject* nameLabel, const SpriteRef& guestAvatar,
                   const SpriteRef& noPhoto);

}  // namespace rps
