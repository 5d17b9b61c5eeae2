#include "engine/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/AssetFile.h"
#include "engine/sdl/ImageHeader.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/SdlColor.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/SurfaceWarmer.h"
#include "engine/sdl/SvgPicture.h"
#include "platform/Log.h"

namespace rps {
namespace {

using svgpicture::toExactSize;

// A decoded picture waiting to be made into its texture, freed if it never is.
struct DecodedSurface {
  explicit DecodedSurface(SDL_Surface* decoded) : surface(decoded) {}
  ~DecodedSurface() { SDL_FreeSurface(surface); }
  DecodedSurface(const DecodedSurface&) = delete;
  DecodedSurface& operator=(const DecodedSurface&) = delete;
  SDL_Surface* surface;
};

// The surface scaled down, keeping its shape, to at most largestSide pixels a side (0: as it is).
SDL_Surface* fitWithin(SDL_Surface* surface, int largestSide) {
  if (!surface || largestSide <= 0 || (surface->w <= largestSide && surface->h <= largestSide)) return surface;
  const double fit = static_cast<double>(largestSide) / std::max(surface->w, surface->h);
  return toExactSize(surface, std::max(1, static_cast<int>(surface->w * fit)),
                     std::max(1, static_cast<int>(surface->h * fit)));
}

}  // namespace

SdlRenderDevice::Rasteriser SdlRenderDevice::rasteriserOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return Rasteriser::Unknown;
  if (info.flags & SDL_RENDERER_SOFTWARE) return Rasteriser::Software;
  const std::string name = info.name ? info.name : "";
  return name == "opengl" || name == "opengles2" ? Rasteriser::PixelCentres : Rasteriser::Unknown;
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, int width, int height, SdlFonts fonts, SDL_Surface* canvas)
    : renderer_(renderer),
      width_(width),
      height_(height),
      text_(std::move(fonts)),
      alive_(std::make_shared<SDL_Renderer*>(renderer)),
      rasteriser_(rasteriserOf(renderer)),
      blender_(renderer, canvas) {}

SdlRenderDevice::~SdlRenderDevice() {
  textCache_.clear();
  alive_.reset();
}

namespace {
const SdlTextureData* deviceData(const Texture& texture, const std::shared_ptr<SDL_Renderer*>& alive) {
  auto* data = dynamic_cast<const SdlTextureData*>(texture.data().get());
  return data && data->device.lock() == alive ? data : nullptr;
}
}  // namespace

SDL_Texture* SdlRenderDevice::sdlTexture(const Texture& texture) const {
  const SdlTextureData* data = deviceData(texture, alive_);
  return data ? data->texture : nullptr;
}

bool SdlRenderDevice::opaque(const Texture& texture) const {
  const SdlTextureData* data = deviceData(texture, alive_);
  return data && data->opaque;
}

TextureRef SdlRenderDevice::textureFrom(SurfaceRecipe recipe, bool smooth, std::string name) {
  auto data = std::make_shared<SdlTextureData>(std::move(recipe), smooth, alive_);
  int w = 0, h = 0;
  if (!data->make(renderer_, w, h, blender_.active())) {
    if (w > 0) log::error("Texture " + name + " cannot be made: " + SDL_GetError());
    return nullptr;
  }
  // Forgotten textures leave their slots empty; they are swept as the list doubles.
  if (made_.size() >= sweepAt_) {
    std::erase_if(made_, [](const std::weak_ptr<SdlTextureData>& t) { return t.expired(); });
    sweepAt_ = std::max<std::size_t>(256, 2 * made_.size());
  }
  data->usedInFrame = presented_;
  made_.push_back(data);
  return std::make_shared<Texture>(w, h, std::move(data), std::move(name));
}

TextureRef SdlRenderDevice::loadSvg(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0 || width > kLargestImageSide || height > kLargestImageSide) return nullptr;
  return textureFrom(
      [path, width, height, warmer = warmer_]() -> DrawnSurface {
        if (DrawnSurface ready = warmer ? warmer->take({path, width, height}) : DrawnSurface{}; ready.surface)
          return ready;
        return svgpicture::load(path, width, height);
      },
      true, path);
}

void SdlRenderDevice::drawAhead(bool ahead) {
  if (!ahead) {
    warmer_.reset();
  } else if (!warmer_) {
    warmer_ = std::make_shared<SurfaceWarmer>(
        [](const SurfaceWarmer::Key& key) -> DrawnSurface {
          const auto& [file, width, height] = key;
          SDL_Surface* drawn = svgpicture::load(file, width, height);
          if (!drawn) return {};
          return {drawn, SurfaceFacts::of(drawn, true)};
        },
        kPreparedBytes, kDrawingThreads);
  }
}

void SdlRenderDevice::prepareSvg(const std::string& path, int width, int height) {
  if (warmer_ && width > 0 && height > 0 && width <= kLargestImageSide && height <= kLargestImageSide)
    warmer_->ask({path, width, height});
}

bool SdlRenderDevice::svgPrepared(const std::string& path, int width, int height) const {
  return warmer_ && warmer_->drawn({path, width, height});
}

void SdlRenderDevice::dropPrepared() {
  if (warmer_) warmer_->drop();
}

// A downloaded picture decoded on the thread that asked, for the game's thread to make its texture
// from or to say why there is none.
struct SdlRenderDevice::DecodedPicture {
  std::string warning;
  std::shared_ptr<DecodedSurface> surface;  // at the size it is drawn at; null: no picture
  // The file's bytes, kept to make the texture again from when the device loses it, where they
  // are smaller than the pixels; null: the pixels are kept instead.
  std::shared_ptr<const std::vector<unsigned char>> bytes;
  const image::Api* img = nullptr;
  int largestSide = 0;
};

SdlRenderDevice::DecodedPicture SdlRenderDevice::decodePicture(const std::vector<unsigned char>& bytes,
                                                               int largestSide) {
  DecodedPicture picture;
  auto refuse = [&picture](std::string why) {
    picture.warning = std::move(why);
    return std::move(picture);
  };
  if (bytes.size() > kLargestImageBytes)
    return refuse("Picture of " + std::to_string(bytes.size()) + " bytes is too large to decode");
  std::optional<ImageSize> declared = declaredImageSize(bytes);
  if (!declared) return refuse("Picture of " + std::to_string(bytes.size()) + " bytes is neither a PNG nor a JPEG");
  if (declared->width <= 0 || declared->height <= 0 || declared->width > kLargestImageSide ||
      declared->height > kLargestImageSide)
    return refuse("Picture of " + std::to_string(declared->width) + " x " + std::to_string(declared->height) +
                  " pixels is too large to decode");
  // A picture drawn small is not decoded whole when it is far larger than its place: the
  // decoding alone would hold width x height x 4 bytes.
  const long long mostSide = static_cast<long long>(largestSide) * kDecodedSidesPerDrawnSide;
  if (largestSide > 0 && static_cast<long long>(declared->width) * declared->height > mostSide * mostSide)
    return refuse("Picture of " + std::to_string(declared->width) + " x " + std::to_string(declared->height) +
                  " pixels is too large for its place of " + std::to_string(largestSide) + " pixels");
  std::string unopened;
  const image::Api* img = image::api(unopened);
  if (!img) return refuse("Picture cannot be decoded: " + unopened);
  SDL_Surface* surface = img->Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!surface) return refuse(std::string("Picture cannot be decoded: ") + SDL_GetError());
  if (surface->w > kLargestImageSide || surface->h > kLargestImageSide) {
    SDL_FreeSurface(surface);
    return refuse("Picture is larger than its header said");
  }
  // Only the size it is drawn at is kept: the full picture lives no longer than this call.
  surface = fitWithin(surface, largestSide);
  if (!surface) return picture;
  picture.surface = std::make_shared<DecodedSurface>(surface);
  const std::size_t pixelBytes = static_cast<std::size_t>(surface->h) * static_cast<std::size_t>(surface->pitch);
  if (bytes.size() <= pixelBytes) picture.bytes = std::make_shared<const std::vector<unsigned char>>(bytes);
  picture.img = img;
  picture.largestSide = largestSide;
  return picture;
}

TextureRef SdlRenderDevice::textureOf(DecodedPicture& picture) {
  if (!picture.warning.empty()) log::warning(picture.warning);
  if (!picture.surface) return nullptr;
  TextureRef made;
  if (picture.bytes) {
    // The texture is first made from the pixels decoded; only a remaking decodes again.
    made = textureFrom(
        [kept = picture.bytes, largestSide = picture.largestSide, decoded = picture.surface, img = picture.img]() {
          if (SDL_Surface* first = std::exchange(decoded->surface, nullptr)) return first;
          return fitWithin(img->Load_RW(SDL_RWFromConstMem(kept->data(), static_cast<int>(kept->size())), 1),
                           largestSide);
        },
        true, "image");
  } else {
    std::shared_ptr<SDL_Surface> kept(std::exchange(picture.surface->surface, nullptr), SDL_FreeSurface);
    made = textureFrom([kept]() { return SDL_DuplicateSurface(kept.get()); }, true, "image");
  }
  // A portrait is made again in a fraction of a millisecond.
  if (auto* data = made ? dynamic_cast<SdlTextureData*>(made->data().get()) : nullptr) data->forgottenWhenIdle = true;
  return made;
}

TextureRef SdlRenderDevice::decodeImage(const std::vector<unsigned char>& bytes, int largestSide) {
  DecodedPicture picture = decodePicture(bytes, largestSide);
  return textureOf(picture);
}

void SdlRenderDevice::endAsideThread() { SDL_TLSCleanup(); }

std::function<TextureRef()> SdlRenderDevice::decodeImageAside(const std::vector<unsigned char>& bytes,
                                                              int largestSide) {
  auto picture = std::make_shared<DecodedPicture>(decodePicture(bytes, largestSide));
  return [this, picture] { return textureOf(*picture); };
}

TextureRef SdlRenderDevice::createTexture(int width, int height, const unsigned* rgbaBottomUp, bool smooth) {
  if (!rgbaBottomUp || width <= 0 || height <= 0 || width > kLargestImageSide || height > kLargestImageSide)
    return nullptr;
  auto pixels = std::make_shared<const std::vector<unsigned>>(rgbaBottomUp, rgbaBottomUp + std::size_t(width) * height);
  auto fill = [pixels, width, height]() -> SDL_Surface* {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) return nullptr;
    for (int row = 0; row < height; ++row) {
      const unsigned* source = pixels->data() + static_cast<std::size_t>(height - 1 - row) * width;
      auto* target = static_cast<Uint32*>(surface->pixels) + static_cast<std::size_t>(row) * (surface->pitch / 4);
      std::copy(source, source + width, target);
    }
    // In the byte order pictures are drawn in, the one SDL blends fastest onto the screen.
    SDL_Surface* drawn = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return drawn;
  };
  return textureFrom(fill, smooth, "pixels");
}

TextureRef SdlRenderDevice::renderText(const TextRequest& request) {
  if (request.text.empty() || !text_.ready()) return nullptr;
  const std::string key = SdlText::key(request);
  if (auto cached = textCache_.find(key)) {
    if (const SdlTextureData* data = deviceData(**cached, alive_)) data->usedInFrame = presented_;
    return *cached;
  }
  TextureRef texture = textureFrom([this, request] { return text_.renderGlyphs(request); }, true, request.text);
  if (texture) textCache_.put(key, texture);
  return texture;
}

void SdlRenderDevice::clear(Color color) {
  SDL_Color c = sdlColor(color, color.a);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

namespace {

bool whole(float v) { return v == std::floor(v); }
float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Where a quad that is a rectangle, cut along whole texture pixels, is copied.
struct Placement {
  SDL_Rect from;
  SDL_FRect to;
  double angle;  // degrees
  bool mirrored;
};

// A quad that is a rectangle, cut along whole texture pixels, is copied: turned, and mirrored
// where its corners say so. SDL's software renderer treats rectangles of triangles as copies
// of its own, which never reach the texture's last row and column (ruining a two-pixel
// gradient) and swap the axes of a quarter turn. Null for any other quad; a placement of no
// size for a quad with none.
std::optional<Placement> placement(const Texture& texture, const Rect& src, const Vec2 c[4]) {
  if (!whole(src.x) || !whole(src.y) || !whole(src.w) || !whole(src.h)) return std::nullopt;
  Vec2 along = c[1] - c[0], up = c[3] - c[0];
  float w = length(along), h = length(up);
  if (w < 1e-3f || h < 1e-3f) return Placement{{}, {0, 0, 0, 0}, 0, false};
  Vec2 farCorner = c[0] + along + up;
  bool square = std::fabs(along.x * up.x + along.y * up.y) < 1e-3f * w * h;
  if (!square || length(farCorner - c[2]) > 1e-2f) return std::nullopt;

  // Screen rows run down: an upright picture's upper edge lies on the clockwise side.
  bool mirrored = along.x * up.y - along.y * up.x > 0;
  double angle = std::atan2(along.y, along.x) * 180.0 / kPi;
  double quarters = std::round(angle / 90.0);
  if (std::fabs(angle - quarters * 90.0) < 1e-2) angle = quarters * 90.0;
  const SDL_Rect from{static_cast<int>(src.x), static_cast<int>(texture.height() - src.y - src.h),
                      static_cast<int>(src.w), static_cast<int>(src.h)};
  Vec2 centre = (c[0] + c[2]) * 0.5f;
  return Placement{from, {centre.x - w / 2, centre.y - h / 2, w, h}, angle, mirrored};
}

// The columns (or rows) of `painted`, `count` long from `first`, that show texels `from` to `to`
// of a source of `size` texels from `start`, whatever the renderer's rounding.
std::pair<int, int> showing(int first, int count, int start, int size, int from, int to) {
  double texelsPerPixel = static_cast<double>(size) / count;
  double margin = 1.5 + 2 * std::max(1.0, texelsPerPixel);
  int a = static_cast<int>(std::ceil((from + margin - start) / texelsPerPixel - 0.5));
  int b = static_cast<int>(std::floor((to - margin - start) / texelsPerPixel - 0.5)) + 1;
  return {first + std::max(a, 0), first + std::min(b, count)};
}

// The software renderer paints the columns from the whole part of the left edge, as many as the
// whole part of the width (rows alike). The edge and the width are the very floats drawQuad
// hands it.
std::pair<int, int> truncated(float start, float size) {
  int first = static_cast<int>(start);
  return {first, first + static_cast<int>(size)};
}

// A graphics card paints the columns whose centres lie inside the edges (rows alike). A centre
// on an edge goes to one side by the card's own rule, and vertices are snapped to a fraction
// of a pixel: a column whose centre lies within a 64th of a pixel of an edge is left out.
std::pair<int, int> centresInside(float start, float size) {
  constexpr float kMargin = 1.0f / 64;
  return {static_cast<int>(std::ceil(start - 0.5f + kMargin)),
          static_cast<int>(std::floor(start + size - 0.5f - kMargin)) + 1};
}

}  // namespace

std::optional<PixelBox> SdlRenderDevice::paintedPixels(const Texture& texture, const Rect& src,
                                                       const Vec2 corners[4]) const {
  if (rasteriser_ == Rasteriser::Unknown) return std::nullopt;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (scaleX != 1 || scaleY != 1) return std::nullopt;  // the drawn size is not the painted one
  auto place = placement(texture, src, corners);
  if (!place || place->angle != 0 || place->mirrored || place->to.w <= 0) return std::nullopt;
  auto columns = rasteriser_ == Rasteriser::Software ? truncated : centresInside;
  auto [x0, x1] = columns(place->to.x, place->to.w);
  auto [y0, y1] = columns(place->to.y, place->to.h);
  return PixelBox{x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

std::optional<PixelBox> SdlRenderDevice::settledPixels(const Texture& texture, const Rect& src, const Vec2 corners[4],
                                                       Color tint) const {
  const SdlTextureData* data = deviceData(texture, alive_);
  if (!data || sdlColor(tint, tint.a).a != 255) return std::nullopt;
  auto box = paintedPixels(texture, src, corners);
  if (!box || data->opaque) return box;
  const SDL_Rect& inside = data->opaqueInside;
  if (inside.w <= 0 || inside.h <= 0 || box->empty()) return std::nullopt;
  const SDL_Rect from = placement(texture, src, corners)->from;
  auto [x0, x1] = showing(box->x0, box->x1 - box->x0, from.x, from.w, inside.x, inside.x + inside.w);
  auto [y0, y1] = showing(box->y0, box->y1 - box->y0, from.y, from.h, inside.y, inside.y + inside.h);
  if (x0 >= x1 || y0 >= y1) return std::nullopt;
  return PixelBox{x0, y0, x1, y1};
}

namespace {

// A copy one texel to a pixel in the software renderer, which paints the texels of `from` from
// the whole parts of the corner of `to` on (see truncated): without the pixels of `covered`
// (when given), the rest in up to four pieces, each pixel as the whole copy paints it.
bool copyOneToOne(SDL_Renderer* renderer, const CanvasBlender& blender, SDL_Texture* texture, const SDL_Rect& from,
                  const SDL_FRect& to, const PixelBox* covered, std::span<const Uint32> rowColours) {
  const int x0 = static_cast<int>(to.x), y0 = static_cast<int>(to.y);
  const PixelBox painted{x0, y0, x0 + from.w, y0 + from.h};
  const PixelBox hole = covered ? PixelBox{std::max(covered->x0, painted.x0), std::max(covered->y0, painted.y0),
                                           std::min(covered->x1, painted.x1), std::min(covered->y1, painted.y1)}
                                : PixelBox{};
  if (hole.empty())
    return blender.copy(texture, from, {x0, y0, from.w, from.h}, rowColours) ||
           SDL_RenderCopyF(renderer, texture, &from, &to) == 0;
  const PixelBox pieces[4] = {{painted.x0, painted.y0, painted.x1, hole.y0},
                              {painted.x0, hole.y1, painted.x1, painted.y1},
                              {painted.x0, hole.y0, hole.x0, hole.y1},
                              {hole.x1, hole.y0, painted.x1, hole.y1}};
  bool drawn = true;
  for (const PixelBox& piece : pieces) {
    if (piece.empty()) continue;
    const SDL_Rect part{from.x + piece.x0 - x0, from.y + piece.y0 - y0, piece.x1 - piece.x0, piece.y1 - piece.y0};
    const SDL_Rect at{piece.x0, piece.y0, part.w, part.h};
    drawn &= blender.copy(texture, part, at, rowColours) || SDL_RenderCopy(renderer, texture, &part, &at) == 0;
  }
  return drawn;
}

// The software renderer's copy of an upright, smoothly sampled picture at another size: the
// picture stretched once to that size, drawn with this draw's blending and tint. The renderer paints the whole
// parts of the copy's size (see truncated).
bool copyStretched(SDL_Renderer* renderer, const CanvasBlender& blender, const SdlTextureData& data,
                   const Placement& place, const PixelBox* covered) {
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX != 1 || scaleY != 1) return false;  // the drawn size is not the painted one
  // Nearest sampling while blending picks its texels apart from the stretch routine's.
  SDL_ScaleMode sampling = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(data.texture, &sampling) != 0 || sampling != SDL_ScaleModeLinear) return false;
  const int width = static_cast<int>(place.to.w), height = static_cast<int>(place.to.h);
  if (place.angle != 0 || place.mirrored || width <= 0 || height <= 0 ||
      (width == place.from.w && height == place.from.h))
    return false;
  // A picture larger than the screen is not kept stretched where the canvas blender draws: it
  // stretches only what lands on the screen, less each frame than a kept copy costs to make (for
  // one a texel wide or high, as the backdrop's gradient, a column or a row of it).
  int screenWidth = 0, screenHeight = 0;
  if (blender.active() && SDL_GetRendererOutputSize(renderer, &screenWidth, &screenHeight) == 0 &&
      static_cast<long long>(width) * height > static_cast<long long>(screenWidth) * screenHeight)
    return false;
  SDL_Texture* stretched = data.stretched.at(renderer, data.texture, place.from, width, height);
  if (!stretched) return false;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(data.texture, &blend);
  SDL_GetTextureColorMod(data.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(data.texture, &a);
  SDL_SetTextureBlendMode(stretched, blend);
  SDL_SetTextureColorMod(stretched, r, g, b);
  SDL_SetTextureAlphaMod(stretched, a);
  const SDL_Rect whole{0, 0, width, height};
  const SDL_FRect to{place.to.x, place.to.y, static_cast<float>(width), static_cast<float>(height)};
  return copyOneToOne(renderer, blender, stretched, whole, to, covered, data.stretched.rowColours());
}

bool copyRectangle(SDL_Renderer* renderer, const CanvasBlender& blender, const SdlTextureData& data, bool software,
                   const Texture& texture, const Rect& src, const Vec2 c[4], const PixelBox* covered) {
  auto place = placement(texture, src, c);
  if (!place) return false;
  if (place->to.w <= 0) return true;  // nothing to see
  if (software && copyStretched(renderer, blender, data, *place, covered)) return true;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (software && place->angle == 0 && !place->mirrored && scaleX == 1 && scaleY == 1) {
    // The renderer truncates where the copy goes to whole pixels.
    const SDL_Rect at{static_cast<int>(place->to.x), static_cast<int>(place->to.y), static_cast<int>(place->to.w),
                      static_cast<int>(place->to.h)};
    if (at.w == place->from.w && at.h == place->from.h)
      return copyOneToOne(renderer, blender, data.texture, place->from, place->to, covered, data.rowColours);
    if (blender.fill(data.texture, place->from, at) || blender.stretch(data.texture, place->from, at)) return true;
  }
  const SDL_RendererFlip flip = place->mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  if (software && blender.turn(data.texture, place->from, place->to, place->angle, flip)) return true;
  SDL_RenderCopyExF(renderer, data.texture, &place->from, &place->to, place->angle, nullptr, flip);
  return true;
}

}  // namespace

void SdlRenderDevice::drawQuad(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint) {
  draw(texture, src, corners, tint, nullptr);
}

void SdlRenderDevice::drawQuadAround(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint,
                                     const PixelBox& covered) {
  draw(texture, src, corners, tint, &covered);
}

void SdlRenderDevice::draw(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint,
                           const PixelBox* covered) {
  const SdlTextureData* data = deviceData(texture, alive_);
  if (data && !data->texture && data->forgottenWhenIdle)
    dynamic_cast<SdlTextureData&>(*texture.data()).remake(renderer_, blender_.active());
  SDL_Texture* sdl = data ? data->texture : nullptr;
  if (!sdl || texture.width() <= 0 || texture.height() <= 0 || src.w <= 0 || src.h <= 0) return;
  data->usedInFrame = presented_;
  SDL_Color colour = sdlColor(tint, tint.a);
  // Blending an opaque pixel at full opacity gives the pixel itself: copying is the same picture.
  SDL_SetTextureBlendMode(sdl, data->opaque && colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(sdl, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(sdl, colour.a);
  if (copyRectangle(renderer_, blender_, *data, rasteriser_ == Rasteriser::Software, texture, src, corners, covered))
    return;

  SDL_SetTextureColorMod(sdl, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdl, 255);
  float u0 = src.x / texture.width(), u1 = (src.x + src.w) / texture.width();
  // The source rectangle counts rows from the bottom; SDL's texture rows run from the top.
  float vBottom = 1.0f - src.y / texture.height(), vTop = 1.0f - (src.y + src.h) / texture.height();
  const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, colour, uv[i]};
  static const int kTriangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, sdl, vertices, 4, kTriangles, 6);
}

void SdlRenderDevice::present() {
  SDL_RenderPresent(renderer_);
  if (++presented_ % kIdleFrames == 0) forgetIdle();
}

void SdlRenderDevice::forgetIdle() {
  auto idle = [this](const SdlTextureData* data) { return !data || presented_ - data->usedInFrame >= kIdleFrames; };
  for (const auto& weak : made_) {
    auto texture = weak.lock();
    if (!texture || !idle(texture.get())) continue;
    if (texture->forgottenWhenIdle)
      texture->forget();
    else if (texture->stretched.held())
      texture->stretched.drop(true);
  }
  textCache_.eraseIf([&](const TextureRef& text) { return idle(deviceData(*text, alive_)); });
}

bool SdlRenderDevice::followOutputSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0 || (w == width_ && h == height_))
    return false;
  width_ = w;
  height_ = h;
  return true;
}

void SdlRenderDevice::useRenderer(SDL_Renderer* renderer, SDL_Surface* canvas) {
  renderer_ = renderer;
  rasteriser_ = rasteriserOf(renderer);
  blender_ = CanvasBlender(renderer, canvas);
  remakeTextures();
  followOutputSize();
}

int SdlRenderDevice::remakeTextures() {
  std::erase_if(made_, [](const std::weak_ptr<SdlTextureData>& t) { return t.expired(); });
  int lost = 0;
  for (const auto& weak : made_)
    if (auto texture = weak.lock(); texture && !texture->remake(renderer_, blender_.active())) ++lost;
  log::trace("textures made again: " + std::to_string(made_.size() - lost) + " of " + std::to_string(made_.size()));
  return lost;
}

bool SdlRenderDevice::savePng(const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  bool saved = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  // Closed by hand: a write that fails only when the file is flushed (a full disk, a file
  // that takes no data) shows in the close.
  std::string unopened;
  const image::Api* img = saved ? image::api(unopened) : nullptr;
  if (saved && !img) SDL_SetError("%s", unopened.c_str());
  SDL_RWops* file = img ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
  saved = file && img->SavePNG_RW(shot, file, 0) == 0;
  if (file && SDL_RWclose(file) != 0) saved = false;
  if (!saved) log::error("Screenshot " + path + " cannot be saved: " + SDL_GetError());
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace rps
