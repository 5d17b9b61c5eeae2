// Drawing and hit testing share one idea of where each object's picture lies: its quad.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/Occlusion.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextFit.h"
#include "platform/Affine.h"

namespace rps {
namespace {

struct Quad {
  Vec2 corners[4];  // world: lower-left, lower-right, upper-right, upper-left
};

// Each corner is converted on its own, so the quad follows an object that is turned, not just
// moved or scaled.
Quad transformed(const ScreenObject& o, Vec2 min, Vec2 max) {
  return {{o.localToWorld(min), o.localToWorld({max.x, min.y}), o.localToWorld(max), o.localToWorld({min.x, max.y})}};
}

// The pivot places the object's origin within the rectangle: size 2 by 4 with pivot (0.5, 0) spans
// x from -1 to 1 and y from 0 to 4. A stretched rectangle is laid around its centre whatever its
// pivot says.
std::optional<Quad> rectQuad(const ScreenObject& o) {
  if (!o.rect()) return std::nullopt;
  Vec2 size = o.rectSize();
  Vec2 pivot = o.rect()->pivot;
  if (o.rect()->stretch) pivot = {0.5f, 0.5f};
  Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
  return transformed(o, min, {min.x + size.x, min.y + size.y});
}

// The image's picture inside its rectangle, fitted when the aspect is kept.
std::optional<Quad> imageQuad(const ScreenObject& o) {
  if (!o.rect()) return std::nullopt;
  Vec2 size = o.rectSize();
  Vec2 pivot = o.rect()->stretch ? Vec2{0.5f, 0.5f} : o.rect()->pivot;
  Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
  Vec2 max{min.x + size.x, min.y + size.y};
  const ImagePart* image = o.image();
  // Both heights must be above zero because each is a divisor below.
  if (image && image->preserveAspect && image->sprite && image->sprite->rect.h > 0 && size.y > 0) {
    float spriteAspect = image->sprite->rect.w / image->sprite->rect.h;
    float rectAspect = size.x / size.y;
    Vec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    // The tighter side decides: a 200x100 sprite (aspect 2) in a 4 by 4 rectangle (aspect 1)
    // becomes 4 by 2, while a 100x200 one becomes 2 by 4.
    Vec2 fitted = spriteAspect > rectAspect ? Vec2{size.x, size.x / spriteAspect} : Vec2{size.y * spriteAspect, size.y};
    min = {centre.x - fitted.x / 2, centre.y - fitted.y / 2};
    max = {centre.x + fitted.x / 2, centre.y + fitted.y / 2};
  }
  return transformed(o, min, max);
}

std::optional<Quad> spriteQuad(const ScreenObject& o) {
  const SpritePart* part = o.sprite();
  if (!part || !part->sprite) return std::nullopt;
  const Sprite& s = *part->sprite;
  float w = s.worldWidth(), h = s.worldHeight();
  // Flipping mirrors the picture about the object's origin, not about its own middle: at width 4
  // and pivot 0.25 it spans -1 to 3, and flipped -3 to 1.
  float px = part->flipX ? 1.0f - s.pivotX : s.pivotX;
  return transformed(o, {-px * w, -s.pivotY * h}, {(1 - px) * w, (1 - s.pivotY) * h});
}

// A point is inside when it lies on the same side of all four edges. The first edge sets the
// expected side, so corners may run either way round, as they do on a mirrored object. From the
// second edge on, a cross product within 1e-9 of zero fits either side.
bool inside(const Quad& q, Vec2 p) {
  bool sign = false;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = q.corners[i], b = q.corners[(i + 1) % 4];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (i == 0)
      sign = cross >= 0;
    else if ((cross >= 0) != sign && std::fabs(cross) > 1e-9f)
      return false;
  }
  return true;
}

// Other objects let the pointer through to whatever lies beneath them.
bool catchesPointer(const ScreenObject& o) { return (o.image() && o.image()->catchesPointer) || o.button(); }

void prepareOwnTextures(const ScreenObject& o, TexturesAhead& ahead) {
  if (const SpritePart* part = o.sprite(); part && part->sprite && part->sprite->texture) {
    part->sprite->texture->prepare();
    ahead.add(part->sprite->texture);
  }
  if (const ImagePart* image = o.image(); image && image->sprite && image->sprite->texture) {
    image->sprite->texture->prepare();
    ahead.add(image->sprite->texture);
  }
}

void prepareTree(const ScreenObject& o, TexturesAhead& ahead) {
  if (o.destroyed()) return;
  prepareOwnTextures(o, ahead);
  for (const auto& c : o.children()) prepareTree(*c, ahead);
}

void prepareOpeningSoon(const ScreenObject& o, TexturesAhead& ahead) {
  if (o.destroyed()) return;
  if (o.willOpenSoon()) {
    prepareTree(o, ahead);
    return;
  }
  for (const auto& c : o.children()) prepareOpeningSoon(*c, ahead);
}

// Pixels per layout unit of an object's text.
float textPixelsPerUnit(const ScreenObject& o, float pixelsPerUnit) {
  return std::fabs(o.worldScale().y) * pixelsPerUnit;
}

// The texture of a text fitted to `widthPixels`: the same texts are asked of the device (and so
// made and kept in its cache) whether the text is drawn or made ahead.
TextureRef fittedText(const TextPart& text, float widthPixels, float layoutToPixels, RenderDevice& device,
                      FittedText& fitted) {
  TextRequest request{text.text,
                      text.font,
                      std::max(1, static_cast<int>(text.size * layoutToPixels + 0.5f)),
                      text.color,
                      static_cast<int>(text.outline * layoutToPixels + 0.5f),
                      text.outlineColor};
  TextureRef texture;  // the last text measured, most often the one drawn
  fitted = fitText(text.text, widthPixels, text.smallest, [&](const std::string& s) {
    request.text = s;
    texture = device.renderText(request);
    return texture ? static_cast<float>(texture->width()) : 0.0f;
  });
  if (request.text != fitted.text) {
    request.text = fitted.text;
    texture = device.renderText(request);
  }
  return texture;
}

// The objects with a text in the parts that open soon (see ScreenObject::opensSoon).
void collectTextsOpeningSoon(const ScreenObject& o, bool opening, std::vector<const ScreenObject*>& out) {
  if (o.destroyed()) return;
  opening = opening || o.willOpenSoon();
  if (const TextPart* text = o.text(); opening && text && !text->text.empty()) out.push_back(&o);
  for (const auto& c : o.children()) collectTextsOpeningSoon(*c, opening, out);
}

// Parents come before their children, and a hidden or destroyed object takes its whole subtree out
// with it.
void collectShown(ScreenObject* o, std::vector<ScreenObject*>& out) {
  if (o->destroyed() || !o->shownSelf()) return;
  out.push_back(o);
  for (const auto& c : o->children()) collectShown(c.get(), out);
}

Color multiplied(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

std::vector<ScreenObject*> Runtime::drawOrder() const {
  std::vector<ScreenObject*> out;
  for (const auto& r : objects_.owned()) collectShown(r.get(), out);
  // The sort must be stable: within one layer the tree order has to survive, or children could end
  // up beneath their parents.
  std::stable_sort(out.begin(), out.end(), [](ScreenObject* a, ScreenObject* b) {
    return a->effectiveSortingLayer() < b->effectiveSortingLayer();
  });
  return out;
}

void Runtime::makeAhead(double frameSeconds) {
  const auto start = TexturesAhead::Clock::now();
  const double seconds = TexturesAhead::timeAfter(frameSeconds);
  texturesAhead_.make(seconds);
  if (seconds > 0)
    makeTextsAhead(start +
                   std::chrono::duration_cast<TexturesAhead::Clock::duration>(std::chrono::duration<double>(seconds)));
}

void Runtime::makeTextsAhead(TexturesAhead::Clock::time_point until) {
  RenderDevice& device = devices_.render();
  const float pixelsPerUnit = static_cast<float>(device.pixelHeight()) / (2.0f * camera_.orthographicSize);
  std::vector<const ScreenObject*> texts;
  for (const auto& root : objects_.owned()) collectTextsOpeningSoon(*root, false, texts);
  // Every frame asks again for the texts already made, as drawing them would, so that the cache
  // keeps them until the part opens; the first is asked for even when the time is already up.
  for (const ScreenObject* o : texts) {
    const float layoutToPixels = textPixelsPerUnit(*o, pixelsPerUnit);
    FittedText fitted;
    if (layoutToPixels > 0) fittedText(*o->text(), o->rectSize().x * layoutToPixels, layoutToPixels, device, fitted);
    if (TexturesAhead::Clock::now() >= until) break;
  }
}

void Runtime::prepareTextures() {
  devices_.render().dropPrepared();
  texturesAhead_.screenOpened();
  const std::vector<ScreenObject*> shown = drawOrder();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) prepareOwnTextures(**it, texturesAhead_);
  for (const auto& root : objects_.owned()) prepareOpeningSoon(*root, texturesAhead_);
  for (const auto& root : objects_.owned()) prepareTree(*root, texturesAhead_);
}

// Walks the draw order backwards, so the topmost object that catches the pointer wins; null when
// none does.
ScreenObject* Runtime::hitTest(Vec2 world) const {
  auto order = drawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    ScreenObject* o = *it;
    if (!catchesPointer(*o)) continue;
    // The whole rectangle counts, even where a picture that keeps its aspect leaves part of it
    // empty.
    auto quad = rectQuad(*o);
    if (!quad) quad = spriteQuad(*o);
    if (quad && inside(*quad, world)) return o;
  }
  return nullptr;
}

bool Runtime::inView(Vec2 world) const {
  const PixelBox area = playArea();
  if (area.empty()) return false;
  const float halfHeight = camera_.orthographicSize;
  const float halfWidth = halfHeight * static_cast<float>(area.x1 - area.x0) / static_cast<float>(area.y1 - area.y0);
  return std::fabs(world.x - camera_.position.x) <= halfWidth && std::fabs(world.y - camera_.position.y) <= halfHeight;
}

// The mean of the four corners, which differs from the position when the pivot is off centre; an
// object without a quad gives its position.
Vec2 Runtime::visualCentre(const ScreenObject& o) const {
  auto quad = rectQuad(o);
  if (!quad) quad = spriteQuad(o);
  if (!quad) return o.position().xy();
  Vec2 sum;
  for (Vec2 c : quad->corners) sum = sum + c;
  return sum * 0.25f;
}

namespace scene {
Reach reach(const ScreenObject& o) {
  if (!o.shown() || o.destroyed()) return Reach::Hidden;
  const Runtime& rt = Runtime::get();
  const Vec2 centre = rt.visualCentre(o);
  if (!rt.inView(centre)) return Reach::OffScreen;
  for (const ScreenObject* hit = rt.hitTest(centre); hit; hit = hit->parent())
    if (hit == &o) return Reach::Reachable;
  return Reach::Covered;
}

bool reachable(const ScreenObject& o) { return reach(o) == Reach::Reachable; }

ScreenObject* topmostAt(const ScreenObject& o) {
  const Runtime& rt = Runtime::get();
  return rt.hitTest(rt.visualCentre(o));
}

// The upright box around the quad: a 1 by 1 square turned by 45 degrees gives sides of about 1.41.
// Without a quad the box has no size and sits at the object's position.
Rect worldBounds(const ScreenObject& o) {
  auto quad = rectQuad(o);
  if (!quad) quad = spriteQuad(o);
  if (!quad) {
    Vec3 p = o.position();
    return {p.x, p.y, 0, 0};
  }
  float minX = quad->corners[0].x, minY = quad->corners[0].y, maxX = minX, maxY = minY;
  for (Vec2 c : quad->corners) {
    minX = std::min(minX, c.x);
    minY = std::min(minY, c.y);
    maxX = std::max(maxX, c.x);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace scene

void Runtime::draw() {
  RenderDevice& device = devices_.render();
  device.clear(Color::rgb(0x0A9DAE));
  float pixelsPerUnit = static_cast<float>(device.pixelHeight()) / (2.0f * camera_.orthographicSize);
  struct Item {
    TextureRef text;  // a text's texture, held for the frame
    const Texture* texture;
    Rect src;
    Vec2 px[4];
    Color tint;
  };
  std::vector<Item> items;
  std::vector<std::size_t> carried;  // the items carried to the sides
  auto add = [&](const Texture& texture, const Rect& src, const Quad& q, Color tint) {
    texture.markDrawn();
    Item& item = items.emplace_back(Item{nullptr, &texture, src, {}, tint});
    // Below half a step of 8-bit alpha a picture leaves every pixel as it was.
    if (tint.a < 0.5f / 255.0f) item.texture = nullptr;
    for (int i = 0; i < 4; ++i) item.px[i] = worldToPixel(q.corners[i]);
    return &item;
  };
  for (ScreenObject* o : drawOrder()) {
    if (const SpritePart* part = o->sprite(); part && part->sprite && part->sprite->texture) {
      const Sprite& s = *part->sprite;
      Item* item = add(*s.texture, s.rect, *spriteQuad(*o), part->color);
      if (part->flipX) {
        std::swap(item->px[0], item->px[1]);
        std::swap(item->px[2], item->px[3]);
      }
    }
    if (const ImagePart* image = o->image(); image && image->sprite && image->sprite->texture) {
      add(*image->sprite->texture, image->sprite->rect, *imageQuad(*o), image->color);
      if (image->carriedToSides) carried.push_back(items.size() - 1);
    }
    if (const TextPart* text = o->text(); text && !text->text.empty()) {
      const float layoutToPixels = textPixelsPerUnit(*o, pixelsPerUnit);
      if (layoutToPixels <= 0) continue;
      Vec2 size = o->rectSize();
      FittedText fitted;
      TextureRef texture = fittedText(*text, size.x * layoutToPixels, layoutToPixels, device, fitted);
      if (!texture) continue;
      Vec2 pivot = o->rect()->stretch ? Vec2{0.5f, 0.5f} : o->rect()->pivot;
      float w = texture->width() / layoutToPixels * fitted.scale, h = texture->height() / layoutToPixels * fitted.scale;
      float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
      float cy = bottom + size.y / 2;
      float x0 = text->align == TextAlign::Left    ? left
                 : text->align == TextAlign::Right ? left + size.x - w
                                                   : left + (size.x - w) / 2;
      Quad q = transformed(*o, {x0, cy - h / 2}, {x0 + w, cy + h / 2});
      add(*texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, q,
          multiplied(Color{1, 1, 1, 1}, Color{1, 1, 1, text->color.a}))
          ->text = texture;
    }
  }
  const float width = static_cast<float>(device.pixelWidth()), height = static_cast<float>(device.pixelHeight());
  // Beside the game's column its background goes on to the screen's edges, over whatever lies
  // past the column (a panel parked beside it).
  const PixelBox area = playArea();
  const std::array<std::array<float, 2>, 2> sides{
      {{0, static_cast<float>(area.x0)}, {static_cast<float>(area.x1), width}}};
  for (std::size_t i : carried)
    for (const auto& side : sides) {
      if (side[1] <= side[0]) continue;
      Item copy = items[i];
      copy.px[0].x = copy.px[3].x = side[0];  // the lower-left and upper-left corners
      copy.px[1].x = copy.px[2].x = side[1];
      items.push_back(std::move(copy));
    }
  // What later pictures paint over is not drawn at all.
  std::vector<DrawnQuad> quads(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::copy(items[i].px, items[i].px + 4, quads[i].corners);
    if (!items[i].texture) continue;
    quads[i].opaque = items[i].tint.a >= 1.0f && device.opaque(*items[i].texture);
    quads[i].settled = device.settledPixels(*items[i].texture, items[i].src, items[i].px, items[i].tint);
  }
  const std::vector<bool> hidden = hiddenQuads(quads, width, height);
  const std::vector<std::optional<PixelBox>> covered = coveredParts(quads, width, height);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (hidden[i] || !items[i].texture) continue;
    if (covered[i])
      device.drawQuadAround(*items[i].texture, items[i].src, items[i].px, items[i].tint, *covered[i]);
    else
      device.drawQuad(*items[i].texture, items[i].src, items[i].px, items[i].tint);
  }
  device.present();
}

}  // namespace rps
