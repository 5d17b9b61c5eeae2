#pragma once
// The size and pivot of the match's hand pictures on a screen of a given shape.
//
// The hands are a forearm with the hand at its tip, turning about a point along the forearm (the
// pivot), so a shake swings the hand from the elbow. The match moves them by fixed rules: the
// striking hand's pivot goes to the view's edge, camWidth / 2 from the middle, while the struck
// hand waits at its shake place, camWidth / 2 + w / 2 - 1 out; the flash is centred
// w - crashWidth / 2 from the striker's pivot (w: the hand's width). So the width and the pivot
// follow the screen's shape: a fist and an open hand (rock on scissors, paper on rock) then meet
// exactly at the strike, scissors cut a little into paper, and the flash is centred between the
// two meeting points.

namespace rps::screens {

// Where the fingers end, as parts of the picture's width from the sleeve's end, as
// assets/art/match/make.py draws them: the fist at 900, the open hands at 1060 of 1070 units.
inline constexpr float kHandArtWidth = 1070;
inline constexpr float kFistReach = 900 / kHandArtWidth;
inline constexpr float kOpenReach = 1060 / kHandArtWidth;

struct HandFit {
  float width;  // world units, at the hands' scale
  float pivot;  // part of the width, from the sleeve's end
};

// The reaches (pivot to fingertips) of a fist and an open hand add up to camWidth + w / 2 - 1,
// and the flash's place, w - crashWidth / 2, is the middle of the two.
inline HandFit handFit(float camWidth, float crashWidth) {
  const float w = 2.0f / 3.0f * (camWidth + crashWidth - 1);
  return {w, (kFistReach + kOpenReach) / 2 - (camWidth + w / 2 - 1) / (2 * w)};
}

}  // namespace rps::screens
