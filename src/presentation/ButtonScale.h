#pragma once
#include <string_view>

#include "platform/Math.h"

namespace rps {

class ScreenObject;

// The press feel of tagged buttons: a 0.3 s scale animation with the default easing.
class ButtonScale {
 public:
  // "over" animates to currentScale x targetScale, any other durum back to currentScale.
  static void scaleButton(ScreenObject& obj, Vec2 currentScale, Vec2 targetScale, std::string_view durum);
};

}  // namespace rps
