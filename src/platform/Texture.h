#pragma once
// Pictures as the game sees them: a texture is decoded pixels owned by the renderer; a sprite
// is a rectangle of a texture with a pivot, a name and a size in world units.
#include <functional>
#include <memory>
#include <string>

namespace rps {

struct TextureData;  // renderer-owned pixels and device texture; opaque to the game

class Texture {
 public:
  // Makes the device pixels of a texture again; null when they cannot be made.
  using Maker = std::function<std::shared_ptr<TextureData>()>;

  Texture(int width, int height, std::shared_ptr<TextureData> data, std::string name = {});
  // A texture whose pixels are made when it is first drawn, and made again after `forget`.
  Texture(int width, int height, std::string name, Maker maker);
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // The device pixels, made now when they are made on demand (a maker that failed is not
  // asked again until `forget`).
  const std::shared_ptr<TextureData>& data() const;
  bool remakeable() const { return static_cast<bool>(maker_); }
  bool made() const { return data_ != nullptr; }
  // Drops the device pixels of a remakeable texture (low memory, a lost render device).
  void forget() const;
  // What gets the pixels of a texture made on demand ready ahead of its first draw, where the
  // device can; `prepare` calls it while the pixels are not made. `ready` tells when what it
  // started has finished, so that making the pixels costs no more than handing them over.
  void setPreparer(std::function<void()> preparer, std::function<bool()> ready = {}) {
    preparer_ = std::move(preparer);
    ready_ = std::move(ready);
  }
  void prepare() const {
    if (preparer_ && !data_ && !asked_) preparer_();
  }
  // Whether the pixels are still to be made (on demand, not asked for yet).
  bool pending() const { return maker_ && !data_ && !asked_; }
  // Whether they are still to be made and what prepares them has finished.
  bool preparedAhead() const { return pending() && ready_ && ready_(); }
  // Whether a frame has drawn it (told by the drawing).
  bool drawn() const { return drawn_; }
  void markDrawn() const { drawn_ = true; }

 private:
  int width_;
  int height_;
  mutable std::shared_ptr<TextureData> data_;
  Maker maker_;
  std::function<void()> preparer_;
  std::function<bool()> ready_;
  mutable bool asked_ = false;
  mutable bool drawn_ = false;
  std::string name_;
};
using TextureRef = std::shared_ptr<Texture>;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

// A picture cut from a texture. `pixelsPerUnit` maps texture pixels onto world units; the pivot
// is a fraction of the rectangle (0,0 lower-left, 0.5,0.5 centre).
struct Sprite {
  std::string name;
  TextureRef texture;
  Rect rect;  // in texture pixels, origin at the lower-left corner
  float pivotX = 0.5f, pivotY = 0.5f;
  float pixelsPerUnit = 100.0f;

  float worldWidth() const { return rect.w / pixelsPerUnit; }
  float worldHeight() const { return rect.h / pixelsPerUnit; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

// The sprite of the square from (x, y) to (x + w, y + h) of a texture, pivot at its lower-left.
SpriteRef makeSprite(const TextureRef& texture, Rect rect, float pivotX, float pivotY, float pixelsPerUnit = 100.0f);

}  // namespace rps
