#include "engine/sdl/CanvasBlender.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/SoftRotation.h"
#include "engine/sdl/SoftStretch.h"

namespace rps {
namespace {

// Whether a streaming texture of the renderer shows, when locked, the pixels it was given.
bool lockedTexturesShowTheirPixels(SDL_Renderer* renderer) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, 2, 1);
  if (!probe) return false;
  const Uint32 given[2] = {0x12345678u, 0x9ABCDEF0u};
  void* pixels = nullptr;
  int pitch = 0;
  const bool shows = SDL_UpdateTexture(probe, nullptr, given, sizeof given) == 0 &&
                     SDL_LockTexture(probe, nullptr, &pixels, &pitch) == 0 &&
                     std::memcmp(pixels, given, sizeof given) == 0;
  if (pixels) SDL_UnlockTexture(probe);
  SDL_DestroyTexture(probe);
  return shows;
}

bool canvasTakesBlends(const SDL_Surface* canvas) {
  return canvas && canvas->format->BytesPerPixel == 4 && canvas->format->Amask == 0xFF000000u && !SDL_MUSTLOCK(canvas);
}

using Modulation = CanvasBlender::Modulation;

Modulation modulationOf(SDL_Texture* texture) {
  Modulation m;
  if (SDL_GetTextureBlendMode(texture, &m.blend) != 0 || SDL_GetTextureColorMod(texture, &m.r, &m.g, &m.b) != 0 ||
      SDL_GetTextureAlphaMod(texture, &m.a) != 0)
    m.blend = SDL_BLENDMODE_INVALID;
  return m;
}

// The modulation of a blend SDL blends as here: any on a canvas of SDL_PIXELFORMAT_ABGR8888,
// which SDL's generated blitters do not take (a tinted copy goes to its general routine), and
// none on any other.
std::optional<Modulation> blendOf(SDL_Texture* texture, const SDL_PixelFormat& canvas) {
  const Modulation m = modulationOf(texture);
  if (m.blend != SDL_BLENDMODE_BLEND || (!m.none() && canvas.format != SDL_PIXELFORMAT_ABGR8888)) return std::nullopt;
  return m;
}

// A blend as above, or a plain copy (no blending, no modulation), which SDL copies byte for byte.
std::optional<Modulation> copyOf(SDL_Texture* texture, const SDL_PixelFormat& canvas) {
  const Modulation m = modulationOf(texture);
  if (m.blend == SDL_BLENDMODE_NONE && m.none()) return m;
  return blendOf(texture, canvas);
}

Uint32 asPixel(const Modulation& m, const SDL_PixelFormat& format) {
  return Uint32{m.r} << format.Rshift | Uint32{m.g} << format.Gshift | Uint32{m.b} << format.Bshift |
         Uint32{m.a} << format.Ashift;
}

bool within(const SDL_Rect& part, int width, int height) {
  return part.x >= 0 && part.y >= 0 && part.w > 0 && part.h > 0 && part.x + part.w <= width &&
         part.y + part.h <= height;
}

// Cuts a run of `length` from `start` (its source start alike) to [0, end).
void clip(int& start, int& source, int& length, int end) {
  if (start < 0) {
    length += start;
    source -= start;
    start = 0;
  }
  length = std::min(length, end - start);
}

const Uint8* pixelAt(const void* pixels, int pitch, int x, int y) {
  return static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch +
         static_cast<std::ptrdiff_t>(x) * 4;
}

// A streaming texture's pixels while it lives.
class LockedPixels {
 public:
  explicit LockedPixels(SDL_Texture* texture) : texture_(texture) {
    if (SDL_LockTexture(texture, nullptr, &pixels_, &pitch_) != 0) pixels_ = nullptr;
  }
  ~LockedPixels() {
    if (pixels_) SDL_UnlockTexture(texture_);
  }
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;

  explicit operator bool() const { return pixels_ != nullptr; }
  void* pixels() const { return pixels_; }
  int pitch() const { return pitch_; }
  const Uint8* at(int x, int y) const { return pixelAt(pixels_, pitch_, x, y); }

 private:
  SDL_Texture* texture_;
  void* pixels_ = nullptr;
  int pitch_ = 0;
};

// SDL's general blitter's copy of a texel with colour and alpha modulation: each channel
// times its modulation, divided by 255 and rounded down.
Uint32 modulated(Uint32 texel, const SDL_PixelFormat& format, const Modulation& m) {
  auto channel = [texel](Uint32 shift, Uint8 by) { return ((texel >> shift & 0xFF) * by / 255) << shift; };
  return channel(format.Rshift, m.r) | channel(format.Gshift, m.g) | channel(format.Bshift, m.b) |
         channel(format.Ashift, m.a);
}

}  // namespace

void CanvasBlender::SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

CanvasBlender::CanvasBlender(SDL_Renderer* renderer, SDL_Surface* canvas) {
  if (!pixelblend::kAvailable || !renderer || !canvasTakesBlends(canvas) || !lockedTexturesShowTheirPixels(renderer))
    return;
  renderer_ = renderer;
  canvas_ = canvas;
}

// SDL clips a copy to the canvas's clip rectangle, which is all of it while the renderer's
// viewport is; a smaller one would clip a stretch other than here.
bool CanvasBlender::ready() const {
  if (!canvas_ || SDL_GetRenderTarget(renderer_)) return false;
  const SDL_Rect& clipped = canvas_->clip_rect;
  return clipped.x == 0 && clipped.y == 0 && clipped.w == canvas_->w && clipped.h == canvas_->h;
}

Uint32 CanvasBlender::readableFormat(SDL_Texture* texture, int& width, int& height) const {
  Uint32 format = 0;
  int access = 0;
  if (!ready() || SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != canvas_->format->format)
    return 0;
  return format;
}

void CanvasBlender::drawOnto(const Uint8* source, int pitch, int x, int y, const SDL_Rect& at,
                             const Modulation& m) const {
  int left = at.x, top = at.y, columns = at.w, rows = at.h;
  clip(left, x, columns, canvas_->w);
  clip(top, y, rows, canvas_->h);
  if (columns <= 0 || rows <= 0) return;
  source = pixelAt(source, pitch, x, y);
  auto* target = const_cast<Uint8*>(pixelAt(canvas_->pixels, canvas_->pitch, left, top));
  const bool copied = m.blend == SDL_BLENDMODE_NONE, tinted = !m.none();
  const Uint32 tint = asPixel(m, *canvas_->format);
  // Copied rows are stored as any others are, not around the cache as SDL's copy does: the
  // blends that follow read them back.
  for (int row = 0; row < rows; ++row, source += pitch, target += canvas_->pitch) {
    const auto* from = reinterpret_cast<const Uint32*>(source);
    auto* to = reinterpret_cast<Uint32*>(target);
    if (copied)
      std::memcpy(to, from, static_cast<std::size_t>(columns) * sizeof(Uint32));
    else if (tinted)
      pixelblend::blendTintedRow(from, to, columns, tint);
    else
      pixelblend::blendRow(from, to, columns);
  }
}

void CanvasBlender::blendRowColours(const Uint32* colours, const SDL_Rect& at) const {
  int left = at.x, unusedColumn = 0, columns = at.w, top = at.y, row = 0, rows = at.h;
  clip(left, unusedColumn, columns, canvas_->w);
  clip(top, row, rows, canvas_->h);
  if (columns <= 0 || rows <= 0) return;
  auto* target = const_cast<Uint8*>(pixelAt(canvas_->pixels, canvas_->pitch, left, top));
  for (const int end = row + rows; row < end; ++row, target += canvas_->pitch)
    pixelblend::blendUniformRow(colours[row], reinterpret_cast<Uint32*>(target), columns);
}

bool CanvasBlender::copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& at,
                         std::span<const Uint32> rowColours) const {
  int width = 0, height = 0;
  if (from.w != at.w || from.h != at.h || !readableFormat(texture, width, height)) return false;
  const std::optional<Modulation> blend = copyOf(texture, *canvas_->format);
  // A part outside the picture is stretched by SDL into what remains of it.
  if (!blend || !within(from, width, height)) return false;
  SDL_RenderFlush(renderer_);  // what SDL has queued lies under this
  if (!rowColours.empty()) {
    const std::span<const Uint32> rows =
        rowColours.subspan(static_cast<std::size_t>(from.y), static_cast<std::size_t>(from.h));
    if (blend->blend == SDL_BLENDMODE_BLEND && blend->none()) {
      blendRowColours(rows.data(), at);
      return true;
    }
    if (std::all_of(rows.begin(), rows.end(), [first = rows[0]](Uint32 c) { return c == first; })) {
      // Every row of the part is this one.
      const std::vector<Uint32> row(static_cast<std::size_t>(at.w), rows[0]);
      drawOnto(reinterpret_cast<const Uint8*>(row.data()), 0, 0, 0, at, *blend);
      return true;
    }
  }
  LockedPixels pixels(texture);
  if (!pixels) return false;
  drawOnto(static_cast<const Uint8*>(pixels.pixels()), pixels.pitch(), from.x, from.y, at, *blend);
  return true;
}

// SDL stretches the part to the drawn size in a surface of its own (for a copy partly off the
// canvas, and for one blended onto it alike) and blends that surface onto the canvas, or copies
// it when the picture is copied; a copy that lies on the canvas it stretches straight onto it,
// pixel for pixel the same. Here only what lands on the canvas is stretched.
bool CanvasBlender::stretch(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& at) const {
  int width = 0, height = 0;
  const Uint32 format = readableFormat(texture, width, height);
  SDL_ScaleMode sampling = SDL_ScaleModeNearest;
  constexpr int kLargestSide = 0xFFFF;  // SDL's stretch takes no more
  const std::optional<Modulation> blend = format ? copyOf(texture, *canvas_->format) : std::nullopt;
  if (!blend || (from.w == at.w && from.h == at.h) || SDL_GetTextureScaleMode(texture, &sampling) != 0 ||
      sampling != SDL_ScaleModeLinear || !within(from, width, height) || at.w <= 0 || at.h <= 0 ||
      std::max({from.w, from.h, at.w, at.h}) > kLargestSide)
    return false;
  SDL_Rect shown{};
  const SDL_Rect canvas{0, 0, canvas_->w, canvas_->h};
  if (!SDL_IntersectRect(&at, &canvas, &shown)) return true;
  // A band of rows at a time, stretched into room that stays in the cache while it is drawn and
  // is not cleared first, as every pixel of it is stretched into (SDL clears its own).
  constexpr int kBandPixels = 1 << 16;
  const int bandRows = std::max(1, std::min(shown.h, kBandPixels / shown.w));
  const std::unique_ptr<Uint32[]> room(new (std::nothrow) Uint32[static_cast<std::size_t>(shown.w) * bandRows]);
  if (!room) return false;
  const int pitch = shown.w * static_cast<int>(sizeof(Uint32));
  SDL_RenderFlush(renderer_);
  LockedPixels pixels(texture);
  if (!pixels) return false;
  const auto* source = static_cast<const Uint8*>(pixels.pixels());
  if (from.w == 1 || from.h == 1)
    return stretchThin(source, pixels.pitch(), from, at, shown, *blend) ||
           stretchWhole(pixels.pixels(), pixels.pitch(), format, width, height, from, at, *blend);
  for (int top = shown.y; top < shown.y + shown.h; top += bandRows) {
    const SDL_Rect band{shown.x, top, shown.w, std::min(bandRows, shown.y + shown.h - top)};
    const SDL_Rect part{band.x - at.x, band.y - at.y, band.w, band.h};
    // What the stretch refuses it refuses for every band alike: the first, before anything is drawn.
    if (!softstretch::stretchPart(source, pixels.pitch(), from, at.w, at.h, part, room.get(), pitch))
      return top == shown.y && stretchWhole(pixels.pixels(), pixels.pitch(), format, width, height, from, at, *blend);
    drawOnto(reinterpret_cast<const Uint8*>(room.get()), pitch, 0, 0, band, *blend);
  }
  return true;
}

// SDL's weights of two texels add up to one, so a texel mixed with its own copy is that texel
// again, and a picture one texel wide (or high) stretches as its twin two texels wide (or high)
// does. Each row (or column) of that stretch is one colour: only one column (or row) of it is
// stretched, for the rows (or columns) that land on the canvas.
bool CanvasBlender::stretchThin(const Uint8* source, int pitch, const SDL_Rect& from, const SDL_Rect& at,
                                const SDL_Rect& shown, const Modulation& blend) const {
  const int twinWidth = std::max(2, from.w), twinHeight = std::max(2, from.h);
  std::vector<Uint32> twin(static_cast<std::size_t>(twinWidth) * static_cast<std::size_t>(twinHeight));
  for (int y = 0; y < twinHeight; ++y)
    for (int x = 0; x < twinWidth; ++x)
      std::memcpy(&twin[static_cast<std::size_t>(y) * twinWidth + x],
                  pixelAt(source, pitch, from.x + std::min(x, from.w - 1), from.y + std::min(y, from.h - 1)),
                  sizeof(Uint32));
  const auto* twinPixels = reinterpret_cast<const Uint8*>(twin.data());
  const int twinPitch = twinWidth * static_cast<int>(sizeof(Uint32));
  const SDL_Rect whole{0, 0, twinWidth, twinHeight};
  if (from.h == 1) {  // every row the same
    std::vector<Uint32> row(static_cast<std::size_t>(shown.w));
    const SDL_Rect part{shown.x - at.x, 0, shown.w, 1};
    if (!softstretch::stretchPart(twinPixels, twinPitch, whole, at.w, at.h, part, row.data(), 0)) return false;
    drawOnto(reinterpret_cast<const Uint8*>(row.data()), 0, 0, 0, shown, blend);
    return true;
  }
  // The colour of each row of `shown`, from its top.
  std::vector<Uint32> colours(static_cast<std::size_t>(shown.h));
  const SDL_Rect part{0, shown.y - at.y, 1, shown.h};
  if (!softstretch::stretchPart(twinPixels, twinPitch, whole, at.w, at.h, part, colours.data(),
                                static_cast<int>(sizeof(Uint32))))
    return false;
  if (blend.blend == SDL_BLENDMODE_BLEND && blend.none()) {
    blendRowColours(colours.data(), shown);
    return true;
  }
  std::vector<Uint32> row(static_cast<std::size_t>(shown.w));
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    std::fill(row.begin(), row.end(), colours[static_cast<std::size_t>(y - shown.y)]);
    drawOnto(reinterpret_cast<const Uint8*>(row.data()), 0, 0, 0, {shown.x, y, shown.w, 1}, blend);
  }
  return true;
}

// All of the picture stretched by SDL itself, then drawn where it lands.
bool CanvasBlender::stretchWhole(void* pixels, int pitch, Uint32 format, int width, int height, const SDL_Rect& from,
                                 const SDL_Rect& at, const Modulation& blend) const {
  const std::unique_ptr<Uint32[]> room(new (std::nothrow) Uint32[static_cast<std::size_t>(at.w) * at.h]);
  const int roomPitch = at.w * static_cast<int>(sizeof(Uint32));
  Surface into(room ? SDL_CreateRGBSurfaceWithFormatFrom(room.get(), at.w, at.h, 32, roomPitch, format) : nullptr);
  Surface source(into ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format) : nullptr);
  SDL_Rect part = from;
  if (!source || SDL_SoftStretchLinear(source.get(), &part, into.get(), nullptr) != 0) return false;
  drawOnto(reinterpret_cast<const Uint8*>(room.get()), roomPitch, 0, 0, at, blend);
  return true;
}

// SDL copies a modulated picture at another size by its general blitter, which on a canvas
// sampling one texel gives every pixel the same value.
bool CanvasBlender::fill(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& at) const {
  int width = 0, height = 0;
  const Modulation m = modulationOf(texture);
  if (from.w != 1 || from.h != 1 || (at.w == 1 && at.h == 1) || !readableFormat(texture, width, height) ||
      m.blend != SDL_BLENDMODE_NONE || m.none() || !within(from, width, height) || !within(at, canvas_->w, canvas_->h))
    return false;
  SDL_RenderFlush(renderer_);
  LockedPixels pixels(texture);
  if (!pixels) return false;
  Uint32 texel = 0;
  std::memcpy(&texel, pixels.at(from.x, from.y), sizeof texel);
  return SDL_FillRect(canvas_, &at, modulated(texel, *canvas_->format, m)) == 0;
}

// SDL turns a picture drawn at its own size straight from its pixels (anything else it first
// stretches into a surface of its own), about the middle of the float rectangle, into a surface
// placed from the whole parts of the rectangle's corner, and blends that surface onto the
// canvas with the picture's modulation, clipped as a copy is.
bool CanvasBlender::turn(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to, double angle,
                         SDL_RendererFlip flip) const {
  int width = 0, height = 0;
  float scaleX = 1, scaleY = 1;
  SDL_ScaleMode sampling = SDL_ScaleModeNearest;
  const Uint32 format = readableFormat(texture, width, height);
  const std::optional<Modulation> blend = format ? blendOf(texture, *canvas_->format) : std::nullopt;
  const SDL_Rect place{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
  // SDL copies a picture neither flipped nor turned but by whole turns as any other copy.
  const bool upright = flip == SDL_FLIP_NONE && static_cast<int>(angle / 360) == angle / 360;
  if (!blend || upright || from.x != 0 || from.y != 0 || from.w != width || from.h != height || place.w != width ||
      place.h != height || SDL_GetTextureScaleMode(texture, &sampling) != 0)
    return false;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (scaleX != 1 || scaleY != 1) return false;  // the drawn size is not the painted one
  LockedPixels pixels(texture);
  if (!pixels) return false;
  const SoftRotation::Picture picture{static_cast<const Uint8*>(pixels.pixels()),
                                      pixels.pitch(),
                                      width,
                                      height,
                                      sampling != SDL_ScaleModeNearest,
                                      (flip & SDL_FLIP_HORIZONTAL) != 0,
                                      (flip & SDL_FLIP_VERTICAL) != 0};
  const std::optional<SoftRotation> turned = SoftRotation::of(picture, angle, {to.w / 2.0f, to.h / 2.0f});
  if (!turned) return false;
  SDL_RenderFlush(renderer_);  // what SDL has queued lies under this
  const SDL_Rect& bounds = turned->bounds();
  const int left = place.x + bounds.x, top = place.y + bounds.y;
  const int first = std::max(0, -left), end = std::min(bounds.w, canvas_->w - left);
  if (first >= end) return true;
  std::vector<Uint32> row(static_cast<std::size_t>(end - first));
  const Uint32 tint = asPixel(*blend, *canvas_->format);
  for (int y = std::max(0, -top); y < std::min(bounds.h, canvas_->h - top); ++y) {
    const auto [a, b] = turned->row(y, first, end, row.data());
    if (a == b) continue;
    auto* target =
        reinterpret_cast<Uint32*>(const_cast<Uint8*>(pixelAt(canvas_->pixels, canvas_->pitch, left + a, top + y)));
    const Uint32* source = row.data() + (a - first);
    if (blend->none())
      pixelblend::blendRow(source, target, b - a);
    else
      pixelblend::blendTintedRow(source, target, b - a, tint);
  }
  return true;
}

SDL_Texture* readableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_RendererInfo info;
  if (!surface || SDL_HasColorKey(surface) || SDL_MUSTLOCK(surface) || surface->format->palette ||
      SDL_GetRendererInfo(renderer, &info) != 0)
    return nullptr;
  const Uint32 format = surface->format->format;
  const Uint32* formats = info.texture_formats;
  if (std::find(formats, formats + info.num_texture_formats, format) == formats + info.num_texture_formats)
    return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (!texture) return nullptr;
  if (SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceColorMod(surface, &r, &g, &b);
  SDL_GetSurfaceAlphaMod(surface, &a);
  SDL_GetSurfaceBlendMode(surface, &blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

}  // namespace rps
