/*
 * Turns the selected index into a user record, then runs a routine that downloads that record's
 * picture and swaps it into the given image. A missing record, a missing address and a failed
 * download all end in the same log line.
 */
#include "matchmaking/OpponentPortrait.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Web.h"
#include "shared/Settings.h"

namespace rps {

const OpponentUser* drawnOpponent() {
  const auto& users = Settings::opponentUsers;
  // With 3 users, ids 0 to 2 pass; -1 and 3 give null, as does an absent list.
  if (!users || Settings::selectedOpponentId < 0 ||
      static_cast<std::size_t>(Settings::selectedOpponentId) >= users->size())
    return nullptr;
  // The pointer reaches into the shared list, so it holds only until that list is replaced or
  // resized.
  return &(*users)[static_cast<std::size_t>(Settings::selectedOpponentId)];
}

Routine loadOpponentPortrait(ScreenObject* image) {
  const OpponentUser* opponent = drawnOpponent();
  if (!opponent || !opponent->imageURL) {
    log::error("Imaj yüklemede hata oluştu!");
    co_return;
  }
  WebRequestRef request = web::getImage(*opponent->imageURL);
  // The user record is not touched after this wait, so the list may change during the download.
  co_await waitFor(request);
  if (!request->succeeded() || !request->texture()) {
    log::error("Imaj yüklemede hata oluştu!");
    co_return;
  }
  const TextureRef& texture = request->texture();
  if (image && image->image())
    image->image()->sprite =
        makeSprite(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, 0, 0);
}

}  // namespace rps
