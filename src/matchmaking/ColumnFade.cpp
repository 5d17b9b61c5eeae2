#include "matchmaking/ColumnFade.h"

#include <algorithm>

namespace rps {
namespace {

void setAlpha(ScreenObject& o, float alpha) {
  if (ImagePart* image = o.image()) image->color.a = alpha;
  for (const auto& child : o.children()) setAlpha(*child, alpha);
}

}  // namespace

float ColumnFade::alphaAt(float y, float height) const {
  const float lowest = -height / 2 - spill;
  const float highest = height / 2 + spill;
  // The band above the window covers a picture's height more than the frame does.
  const float bandTop = highest + 2 * pictureHalfHeight;
  float belowRoom = (y - pictureHalfHeight) - lowest;
  float aboveRoom = bandTop - (y + pictureHalfHeight);
  return std::clamp(std::min(belowRoom, aboveRoom) / fadeLength, 0.0f, 1.0f);
}

void ColumnFade::update() {
  if (!holder) return;
  const float height = object().rectSize().y;
  // A picture's place in the window, as worldToLocal(position()) gives it, with the two
  // transforms worked out once for the whole column.
  const Affine worldToWindow = object().localToWorldTransform().inverse();
  const Affine holderToWorld = holder->localToWorldTransform();
  for (const auto& picture : holder->children()) {
    if (picture->destroyed()) continue;
    float y = worldToWindow.apply(holderToWorld.apply(picture->localPosition().xy())).y;
    setAlpha(*picture, alphaAt(y, height));
  }
}

}  // namespace rps
