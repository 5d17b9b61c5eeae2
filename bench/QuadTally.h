#pragma once
// A render device that passes every call on to another and notes each quad of a frame: its
// texture, its pixel area on screen and whether it is copied (opaque at full opacity) or
// blended, and how long it took to draw. It tells where a screen's drawing time goes.
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Devices.h"

namespace rps {

class QuadTally : public RenderDevice {
 public:
  struct Quad {
    std::string texture;  // name and size
    double pixels;        // area on screen, clipped to the screen
    bool copied;
    Color tint;
    double microseconds = 0;  // spent drawing it
  };

  explicit QuadTally(RenderDevice& inner) : inner_(inner) {}

  int pixelWidth() const override { return inner_.pixelWidth(); }
  int pixelHeight() const override { return inner_.pixelHeight(); }
  TextureRef loadSvg(const std::string& path, int width, int height) override {
    return inner_.loadSvg(path, width, height);
  }
  TextureRef decodeImage(const std::vector<unsigned char>& bytes, int largestSide) override {
    return inner_.decodeImage(bytes, largestSide);
  }
  TextureRef createTexture(int width, int height, const unsigned* rgbaBottomUp, bool smooth) override {
    return inner_.createTexture(width, height, rgbaBottomUp, smooth);
  }
  TextureRef renderText(const TextRequest& request) override { return inner_.renderText(request); }
  void clear(Color color) override;
  void drawQuad(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint) override;
  // Tallied as the whole quad: the device may still draw the covered part.
  void drawQuadAround(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint,
                      const PixelBox& covered) override;
  bool opaque(const Texture& texture) const override { return inner_.opaque(texture); }
  std::optional<PixelBox> paintedPixels(const Texture& texture, const Rect& src, const Vec2 corners[4]) const override {
    return inner_.paintedPixels(texture, src, corners);
  }
  std::optional<PixelBox> settledPixels(const Texture& texture, const Rect& src, const Vec2 corners[4],
                                        Color tint) const override {
    return inner_.settledPixels(texture, src, corners, tint);
  }
  void prepareSvg(const std::string& path, int width, int height) override { inner_.prepareSvg(path, width, height); }
  void dropPrepared() override { inner_.dropPrepared(); }
  void present() override { inner_.present(); }
  bool savePng(const std::string& path) override { return inner_.savePng(path); }

  // The quads since the last clear.
  const std::vector<Quad>& frame() const { return frame_; }
  // One line per quad and a total in screens' worth of pixels.
  std::string report() const;

 private:
  void note(const Texture& texture, const Vec2 corners[4], Color tint);
  void timeLast(std::chrono::steady_clock::time_point start);

  RenderDevice& inner_;
  std::vector<Quad> frame_;
};

}  // namespace rps
