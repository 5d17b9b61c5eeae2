#pragma once
// How a text that is wider than its label is drawn: it shrinks to fit, but not below a
// readable part of its size; a longer one is cut after a whole character and ends with an
// ellipsis, at that smallest size.
#include <functional>
#include <string>

namespace rps {

struct FittedText {
  std::string text;  // the whole text, or its start and an ellipsis
  float scale = 1;   // the part of its size it is drawn at, to fit the width
};

// `widthOf` measures a text at its full size, in the units of `width`. `smallest` is the least
// scale allowed (0 for no floor).
FittedText fitText(const std::string& text, float width, float smallest,
                   const std::function<float(const std::string&)>& widthOf);

}  // namespace rps
