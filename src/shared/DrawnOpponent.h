#pragma once
// The opponent the search drew, as the versus screen and the matches show them. One record,
// handed from the search to the versus screen and on to the match screen and its rematches.
#include <string>

#include "platform/Texture.h"

namespace rps {

struct DrawnOpponent {
  std::string name;         // the shown form (Utils::StringReplace) of the feed's first name
  std::string nationality;  // the feed's code, as it came ("TR", "fr")
  std::string sex;          // the feed's word ("female", "male", ...)
  TextureRef portrait;      // as the search's column decoded it; null when it has none
};

}  // namespace rps
