#pragma once
// The render device over an SDL_Renderer: a window's renderer, or a software renderer on a
// surface for headless runs and screenshots. The renderer stays its owner's; the device makes
// and frees textures and fonts on it and must go before the renderer does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/sdl/CanvasBlender.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTexture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace rps {

class SurfaceWarmer;

class SdlRenderDevice : public RenderDevice {
 public:
  static constexpr int kLargestImageSide = 4096;
  static constexpr std::size_t kLargestImageBytes = 16u << 20;
  // A picture with a place of N pixels a side is decoded when it holds at most (8 N)^2 pixels.
  static constexpr int kDecodedSidesPerDrawnSide = 8;
  static constexpr std::size_t kTextCacheEntries = 256;
  // A stretched copy (see StretchedCopy), a cached text or a decoded picture (a portrait) not
  // drawn for this many presented frames, a second at 60 a second, is forgotten: shown again, it
  // is made again, as on its first showing.
  static constexpr unsigned kIdleFrames = 60;

  // `canvas`: the surface a software renderer draws on, which pictures are then blended onto
  // directly (see CanvasBlender); null for a window's renderer.
  SdlRenderDevice(SDL_Renderer* renderer, int width, int height, SdlFonts fonts, SDL_Surface* canvas = nullptr);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  TextureRef loadSvg(const std::string& path, int width, int height) override;
  // Pictures are drawn ahead on threads of their own; those drawn and not yet taken hold at
  // most this many bytes.
  static constexpr std::size_t kPreparedBytes = 32u << 20;
  // Threads that draw pictures ahead. One: three drew a screen's first pictures side by side
  // with its first frame (the menu's 32 -> 22 ms at 1080x1920), but each thread's own heap kept
  // some 33 MB more at the journey's peak.
  static constexpr int kDrawingThreads = 1;
  void prepareSvg(const std::string& path, int width, int height) override;
  bool svgPrepared(const std::string& path, int width, int height) const override;
  // Whether pictures are drawn ahead: where every frame is drawn (a window, a phone); not where
  // frames are drawn only now and then (headless runs draw for screenshots only).
  void drawAhead(bool ahead);
  void dropPrepared() override;
  // PNG or JPEG, at most kLargestImageSide on each side and kLargestImageBytes long.
  TextureRef decodeImage(const std::vector<unsigned char>& bytes, int largestSide) override;
  // decodeImage in two halves: this call decodes, on any thread; the call it returns makes the
  // texture on the game's thread (and says there what was wrong with the picture). A call
  // never made lets the decoded picture go.
  std::function<TextureRef()> decodeImageAside(const std::vector<unsigned char>& bytes, int largestSide);
  // Frees what SDL keeps for a thread of the game's own (not made by SDL) that decoded
  // aside: SDL frees it only for its own threads. Called on that thread as it ends.
  static void endAsideThread();
  // Pixels are 0xRRGGBBAA values, the bottom row first.
  TextureRef createTexture(int width, int height, const unsigned* rgbaBottomUp, bool smooth) override;
  // Glyphs in the request's colour at full opacity: the text's alpha is the tint it is drawn
  // with. A line break starts a new, centred line.
  TextureRef renderText(const TextRequest& request) override;
  void clear(Color color) override;
  void drawQuad(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint) override;
  // The software renderer leaves the covered pixels out of a picture it copies one texel to a
  // pixel (drawn at its own size, or a kept stretched copy), in up to four pieces around them.
  void drawQuadAround(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint,
                      const PixelBox& covered) override;
  bool opaque(const Texture& texture) const override;
  // Both known for a picture copied upright and unmirrored by the software renderer (see
  // drawQuad); settled pixels are those of its opaque inside, kept a few texels from the edges
  // of it, as the renderer's sampling may shift by that much.
  std::optional<PixelBox> paintedPixels(const Texture& texture, const Rect& src, const Vec2 corners[4]) const override;
  std::optional<PixelBox> settledPixels(const Texture& texture, const Rect& src, const Vec2 corners[4],
                                        Color tint) const override;
  void present() override;
  // What has been drawn since the last present.
  bool savePng(const std::string& path) override;

  // Takes the renderer's output size (the drawable's pixels, not the window's points) as the
  // screen's size; true when it changed.
  bool followOutputSize();
  // Makes every live texture again on the current renderer, whose device lost them (a phone's
  // lost graphics context, a reset device); returns how many could not be made.
  int remakeTextures();
  // Draws with another renderer from now on (the old one's owner frees it after this): every
  // live texture is made again on it and the screen takes its output size.
  void useRenderer(SDL_Renderer* renderer, SDL_Surface* canvas = nullptr);

  SDL_Renderer* renderer() const { return renderer_; }
  // The SDL texture behind a texture of this device; null for any other.
  SDL_Texture* sdlTexture(const Texture& texture) const;

 private:
  // The texture of the recipe's surface, which it can make again; its size is the surface's.
  TextureRef textureFrom(SurfaceRecipe recipe, bool smooth, std::string name);
  struct DecodedPicture;
  static DecodedPicture decodePicture(const std::vector<unsigned char>& bytes, int largestSide);
  TextureRef textureOf(DecodedPicture& picture);
  void draw(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint, const PixelBox* covered);
  // Forgets the stretched copies and the texts not used for kIdleFrames.
  void forgetIdle();

  SDL_Renderer* renderer_;
  int width_, height_;
  SdlText text_;
  // Textures check it before freeing themselves: once the device is gone the renderer may be too.
  std::shared_ptr<SDL_Renderer*> alive_;
  // How the renderer turns a quad into pixels, which paintedPixels follows.
  enum class Rasteriser {
    Software,      // SDL's own: whole parts of the left edge and the width (rows alike)
    PixelCentres,  // OpenGL and OpenGL ES: the pixels whose centres lie inside
    Unknown,
  };
  static Rasteriser rasteriserOf(SDL_Renderer* renderer);
  Rasteriser rasteriser_;
  CanvasBlender blender_;
  // While pictures are drawn ahead; shared with the recipes of the pictures it draws.
  std::shared_ptr<SurfaceWarmer> warmer_;
  std::vector<std::weak_ptr<SdlTextureData>> made_;  // every texture made, to make again
  std::size_t sweepAt_ = 256;
  unsigned presented_ = 0;  // frames
  LruCache<std::string, TextureRef> textCache_{kTextCacheEntries};
};

}  // namespace rps
