#include "presentation/ButtonScale.h"

#include "platform/Scene.h"
#include "platform/Tween.h"

namespace rps {

void ButtonScale::scaleButton(ScreenObject& obj, Vec2 currentScale, Vec2 targetScale, std::string_view durum) {
  Vec2 end = durum == "over" ? Vec2{currentScale.x * targetScale.x, currentScale.y * targetScale.y} : currentScale;
  tween::scale(obj, Vec3{end.x, end.y, obj.localScale().z}, 0.3f);
}

}  // namespace rps
