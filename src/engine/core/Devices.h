#pragma once
// What each backend provides: a render device and an audio device. The window backend draws
// with SDL2 on a window, the headless backend with SDL2's software renderer on a surface;
// unit tests use the null devices, which keep sizes and draw nothing.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/PixelBox.h"
#include "platform/Audio.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Texture.h"

namespace rps {

struct TextRequest {
  std::string text;
  FontFace font = FontFace::Body;
  int pixelSize = 16;
  Color color;
  int outlinePixels = 0;
  Color outlineColor;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  // Null when the file cannot be decoded.
  virtual TextureRef loadSvg(const std::string& path, int width, int height) = 0;
  // Null when the bytes are not a picture the device can decode. A picture larger than
  // largestSide on a side is scaled down to fit, keeping its shape (0: no such bound).
  virtual TextureRef decodeImage(const std::vector<unsigned char>& bytes, int largestSide) = 0;
  virtual TextureRef createTexture(int width, int height, const unsigned* rgbaBottomUp, bool smooth) = 0;
  virtual TextureRef renderText(const TextRequest& request) = 0;
  virtual void clear(Color color) = 0;
  // corners in screen pixels: lower-left, lower-right, upper-right, upper-left;
  // src in texture pixels with the origin at the texture's lower-left corner.
  virtual void drawQuad(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint) = 0;
  // The same picture, where the pixels of `covered` may be left as they are: pictures drawn
  // later paint over them whatever they hold. The device leaves them out where that draws
  // every other pixel the same.
  virtual void drawQuadAround(const Texture& texture, const Rect& src, const Vec2 corners[4], Color tint,
                              const PixelBox& /*covered*/) {
    drawQuad(texture, src, corners, tint);
  }
  // Whether every pixel of the texture is fully opaque (what it covers cannot show through).
  virtual bool opaque(const Texture&) const { return false; }
  // The pixels that drawQuad with these arguments paints, exactly, when the device knows how it
  // places the picture.
  virtual std::optional<PixelBox> paintedPixels(const Texture&, const Rect& /*src*/, const Vec2[4] /*corners*/) const {
    return std::nullopt;
  }
  // Pixels whose colour after that drawQuad does not depend on what was under them (the
  // picture is opaque there), when the device knows them; they may be fewer than all such.
  virtual std::optional<PixelBox> settledPixels(const Texture&, const Rect& /*src*/, const Vec2[4] /*corners*/,
                                                Color /*tint*/) const {
    return std::nullopt;
  }
  // Starts drawing aside the picture that loadSvg is to be asked for with these arguments, where
  // the device can (on a thread of its own); loadSvg then only takes it.
  virtual void prepareSvg(const std::string& /*path*/, int /*width*/, int /*height*/) {}
  // Whether the picture prepareSvg started is drawn, so that loadSvg only takes it.
  virtual bool svgPrepared(const std::string& /*path*/, int /*width*/, int /*height*/) const { return false; }
  // Forgets the pictures prepared and not yet asked for: the screen they were for has gone.
  virtual void dropPrepared() {}
  virtual void present() = 0;
  virtual bool savePng(const std::string& path) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual AudioClipRef loadClip(const std::string& path) = 0;
  virtual std::unique_ptr<AudioChannel> createChannel(const ChannelSettings& settings) = 0;
  // A sound file that was awaited has arrived (the web page fetches the music late).
  virtual void fileArrived(const std::string& /*path*/) {}
};

class NullRenderDevice : public RenderDevice {
 public:
  NullRenderDevice(int width = 540, int height = 960) : width_(width), height_(height) {}
  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  TextureRef loadSvg(const std::string& path, int width, int height) override;
  TextureRef decodeImage(const std::vector<unsigned char>& bytes, int largestSide) override;
  TextureRef createTexture(int width, int height, const unsigned*, bool) override;
  TextureRef renderText(const TextRequest& request) override;
  void clear(Color) override {}
  void drawQuad(const Texture&, const Rect&, const Vec2[4], Color) override { ++quadsDrawn; }
  void present() override {}
  bool savePng(const std::string&) override { return false; }
  int quadsDrawn = 0;

 private:
  int width_, height_;
};

// Keeps a record of the latest kKeptEvents things played; sounds never end by themselves.
class RecordingAudioDevice : public AudioDevice {
 public:
  static constexpr std::size_t kKeptEvents = 512;

  AudioClipRef loadClip(const std::string& path) override;
  std::unique_ptr<AudioChannel> createChannel(const ChannelSettings& settings) override;
  struct Event {
    std::string name;
    std::string action;  // play, stop, pause, unpause
  };
  std::deque<Event> events;  // oldest first
};

struct AudioClip {
  std::string path;
  std::shared_ptr<void> data;  // device-owned samples
};

struct TextureData {
  virtual ~TextureData() = default;
};

}  // namespace rps
