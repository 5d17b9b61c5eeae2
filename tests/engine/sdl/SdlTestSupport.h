#pragma once
// Shared pieces of the SDL backend tests: a headless screen to draw on and read back, a
// scratch folder, and a catcher for log lines.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/HeadlessDevices.h"
#include "platform/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#define RPS_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RPS_LEAK_CHECKED 1
#endif
#endif
#ifdef RPS_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace rps::sdltest {

inline SdlFonts gameFonts() {
  return {std::string(RPS_ASSET_DIR) + "/fonts/LeagueSpartan-Bold.otf",
          std::string(RPS_ASSET_DIR) + "/fonts/Quicksand-Bold.ttf"};
}

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// One pixel of an SDL_PIXELFORMAT_RGBA32 surface.
inline Rgba pixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* p = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 6) {
  auto off = [&](int a, int e) { return std::abs(a - e) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
    return ::testing::AssertionFailure() << "got (" << actual.r << "," << actual.g << "," << actual.b << "," << actual.a
                                         << "), expected (" << expected.r << "," << expected.g << "," << expected.b
                                         << "," << expected.a << ")";
  return ::testing::AssertionSuccess();
}

// A folder of its own under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rps-sdl-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::string write(const std::string& name, std::string_view content) const {
    std::ofstream(file(name), std::ios::binary) << content;
    return file(name);
  }

 private:
  std::string path_;
};

inline std::vector<unsigned char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every log line while it lives; the previous sink comes back afterwards.
class LogLines {
 public:
  struct Line {
    log::Level level;
    std::string text;
  };
  LogLines() {
    previous_ = log::setSink([this](log::Level level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogLines() { log::setSink(std::move(previous_)); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  int count(log::Level level, std::string_view part) const {
    int n = 0;
    for (const Line& l : lines) n += l.level == level && l.text.find(part) != std::string::npos;
    return n;
  }
  std::vector<Line> lines;

 private:
  log::Sink previous_;
};

// Mesa keeps some of what its OpenGL driver allocates until the process ends, and SDL unloads
// the driver before that: what is allocated while this lives is not the game's to leak.
class DriverAllocations {
 public:
#ifdef RPS_LEAK_CHECKED
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  DriverAllocations() = default;
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

constexpr unsigned kWhite = 0xFFFFFFFF;

// Pixels of every colour and opacity, so that any sampling or rounding change shows.
inline std::vector<unsigned> speckled(int width, int height, unsigned seed) {
  std::vector<unsigned> pixels(static_cast<std::size_t>(width) * height);
  for (unsigned& p : pixels) {
    seed = seed * 1664525u + 1013904223u;
    p = seed;
  }
  return pixels;
}

// A rectangle's edges in screen pixels.
struct Edges {
  float x0, y0, x1, y1;
};

// Copies placed with their edges between pixels, on pixel centres and a hair off them, partly
// off a 64 x 64 screen.
inline const std::vector<Edges>& copyPlacements() {
  static const std::vector<Edges> placements = {{3.2f, 4.7f, 13.7f, 14.6f},
                                                {3.7f, 4.2f, 14.3f, 13.4f},
                                                {0.5f, 0.5f, 20.8f, 20.8f},
                                                {-2.5f, -3.7f, 18.4f, 9.5f},
                                                {10.99f, 10.01f, 16.01f, 15.99f},
                                                {1, 2, 8, 7},
                                                {20, 30, 64, 64},
                                                {2.49999f, 2.5f, 15.5f, 7.5f}};
  return placements;
}

// A panel of kPanelSide pixels a side, opaque inside and see-through in its edges of
// kPanelEdge pixels, and where it is placed on a 64 x 64 screen: stretched, shrunk, partly off.
constexpr int kPanelSide = 80, kPanelEdge = 6;
inline std::vector<unsigned> edgedPanel() {
  std::vector<unsigned> panel(kPanelSide * kPanelSide, 0xC08040FFu);
  for (int y = 0; y < kPanelSide; ++y)
    for (int x = 0; x < kPanelSide; ++x)
      if (x < kPanelEdge || y < kPanelEdge || x >= kPanelSide - kPanelEdge || y >= kPanelSide - kPanelEdge)
        panel[y * kPanelSide + x] = 0x20A0E080u;
  return panel;
}
inline const std::vector<Edges>& panelPlacements() {
  static const std::vector<Edges> placements = {
      {3.3f, 2.7f, 60.2f, 61.9f}, {-20.5f, -10.2f, 70.4f, 50.6f}, {10, 10, 30, 40}, {0, 0, 64, 64}};
  return placements;
}

// A small headless screen.
class HeadlessScreen : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64, kHeight = 64;

  void SetUp() override {
    std::string error;
    devices_ = HeadlessDevices::open(kWidth, kHeight, gameFonts(), error);
    ASSERT_TRUE(devices_) << error;
  }

  SdlRenderDevice& device() { return devices_->renderDevice(); }
  // Every pixel of the screen, rows from the top.
  std::vector<Rgba> screen() {
    std::vector<Rgba> pixels;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }
  // The screen's pixel once everything drawn so far has landed.
  Rgba pixel(int x, int y) {
    SDL_RenderFlush(device().renderer());
    return pixelAt(devices_->surface(), x, y);
  }
  // Corners that cover the whole screen: lower-left, lower-right, upper-right, upper-left.
  static void wholeScreen(Vec2 out[4]) {
    const float w = kWidth, h = kHeight;
    out[0] = {0, h};
    out[1] = {w, h};
    out[2] = {w, 0};
    out[3] = {0, 0};
  }
  void drawWhole(const Texture& texture, Rect src, Color tint = {1, 1, 1, 1}) {
    Vec2 corners[4];
    wholeScreen(corners);
    device().drawQuad(texture, src, corners, tint);
  }
  static Rect whole(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  }

  std::unique_ptr<HeadlessDevices> devices_;
};

// A picture drawn over a speckled background by the device, and by SDL's renderer itself with
// the blending the device would choose, to compare the two.
class DrawnBothWays : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    if (!devices_) return;
    const auto under = speckled(kWidth, kHeight, 7);
    background_ = device().createTexture(kWidth, kHeight, under.data(), false);
  }
  // The screen cleared, then the speckled background blended over it 1:1.
  void paintBackground() {
    device().clear({0.2f, 0.4f, 0.6f, 1});
    Vec2 corners[4];
    wholeScreen(corners);
    device().drawQuad(*background_, whole(*background_), corners, {1, 1, 1, 1});
  }
  void drawAt(const Texture& texture, const SDL_FRect& to, Color tint) {
    const Vec2 corners[4] = {{to.x, to.y + to.h}, {to.x + to.w, to.y + to.h}, {to.x + to.w, to.y}, {to.x, to.y}};
    device().drawQuad(texture, whole(texture), corners, tint);
  }
  // What the renderer paints when it draws the picture itself: an opaque one at full opacity is
  // copied, anything else blended.
  std::vector<Rgba> drawnDirectly(const Texture& texture, const SDL_FRect& to, Color tint) {
    paintBackground();
    SDL_Texture* sdl = device().sdlTexture(texture);
    auto channel = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    const bool copied = device().opaque(texture) && channel(tint.a) == 255;
    SDL_SetTextureBlendMode(sdl, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(sdl, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(sdl, channel(tint.a));
    const SDL_Rect from{0, 0, texture.width(), texture.height()};
    SDL_RenderCopyF(device().renderer(), sdl, &from, &to);
    return screen();
  }
  std::vector<Rgba> drawnByDevice(const Texture& texture, const SDL_FRect& to, Color tint) {
    paintBackground();
    drawAt(texture, to, tint);
    return screen();
  }
  static int differing(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      count += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a;
    return count;
  }

  TextureRef background_;
};

}  // namespace rps::sdltest
