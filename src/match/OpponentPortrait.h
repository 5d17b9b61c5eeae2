#pragma once
// The drawn opponent's portrait on the match and result screens, as the search decoded it.
#include "platform/Routine.h"
#include "platform/Texture.h"

namespace rps {

class ScreenObject;

// Shows the whole portrait, pivot at its lower-left corner, on `image`'s picture at the
// routine's first step; without a portrait logs "Imaj yüklemede hata oluştu!" and leaves the
// picture as it is. `image` belongs to the screen of the component that runs the routine.
Routine showOpponentPortrait(ScreenObject* image, TextureRef portrait);

}  // namespace rps
