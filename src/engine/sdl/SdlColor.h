#pragma once
// The game's colours as SDL takes them: each channel from 0..1 to 0..255, rounded.
#include <SDL_pixels.h>

#include <algorithm>

#include "platform/Math.h"

namespace rps {

inline Uint8 colourChannel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline SDL_Color sdlColor(Color c, float alpha) {
  return {colourChannel(c.r), colourChannel(c.g), colourChannel(c.b), colourChannel(alpha)};
}

}  // namespace rps
