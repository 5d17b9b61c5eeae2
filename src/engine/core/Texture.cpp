/*
 * A texture is either given its data or has a maker that produces it when data() is first called;
 * forget() drops made data so that the next call makes it again.
 */
#include "platform/Texture.h"

namespace rps {

Texture::Texture(int width, int height, std::shared_ptr<TextureData> data, std::string name)
    : width_(width), height_(height), data_(std::move(data)), name_(std::move(name)) {}

Texture::Texture(int width, int height, std::string name, Maker maker)
    : width_(width), height_(height), maker_(std::move(maker)), name_(std::move(name)) {}

const std::shared_ptr<TextureData>& Texture::data() const {
  if (!data_ && maker_ && !asked_) {
    // Set before the call, so a maker that gave null is not run again until forget().
    asked_ = true;
    data_ = maker_();
  }
  return data_;
}

void Texture::forget() const {
  // Without a maker the data could not be brought back, so it stays.
  if (!maker_) return;
  data_.reset();
  asked_ = false;
}

SpriteRef makeSprite(const TextureRef& texture, Rect rect, float pivotX, float pivotY, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->name = texture ? texture->name() : std::string{};
  s->texture = texture;
  s->rect = rect;
  s->pivotX = pivotX;
  s->pivotY = pivotY;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

}  // namespace rps
