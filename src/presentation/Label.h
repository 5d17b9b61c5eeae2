#pragma once
// Writing into a text label of the interface.
#include <string>

#include "platform/Scene.h"

namespace rps {

// The label's text from now on; nothing when there is no label or it shows no text.
inline void setText(ScreenObject* label, const std::string& text) {
  if (label && label->text()) label->text()->text = text;
}

}  // namespace rps
