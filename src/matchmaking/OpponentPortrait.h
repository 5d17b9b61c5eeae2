#pragma once
// The drawn opponent of the current match and the download of its portrait, shared by the
// match screen and the result screen.
#include "platform/Routine.h"
#include "shared/OpponentUser.h"

namespace rps {

class ScreenObject;

// Entry Settings::selectedOpponentId of Settings::opponentUsers, or null when there is none.
const OpponentUser* drawnOpponent();

// Fetches the drawn opponent's portrait and shows the whole picture, pivot at its lower-left
// corner, on `image`'s picture; on any failure logs "Imaj yüklemede hata oluştu!" and leaves the
// picture as it is. `image` belongs to the screen of the component that runs the routine.
Routine loadOpponentPortrait(ScreenObject* image);

}  // namespace rps
