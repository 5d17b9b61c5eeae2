#pragma once
// The texts of the game's two font faces as SDL_ttf draws them: the fonts opened at each size
// and outline, kept a while, and a text request's glyphs on a new surface. SDL_ttf is opened and
// started at the first text; a failure is told once and kept. A face whose own file cannot be
// opened falls back to DejaVu Sans Bold, said once.
#include <memory>
#include <string>

#include "engine/core/Devices.h"
#include "engine/sdl/LruCache.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace rps {

struct SdlFonts {
  std::string headlineFontPath;  // FontFace::Headline
  std::string bodyFontPath;      // FontFace::Body
};

class SdlText {
 public:
  // Used for a face whose own file cannot be opened.
  static constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr std::size_t kFontCacheEntries = 32;

  explicit SdlText(SdlFonts fonts) : fonts_(std::move(fonts)) {}
  // Closes the fonts, then SDL_ttf when this started it.
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Whether texts can be drawn; opens SDL_ttf the first time.
  bool ready();
  // The request's glyphs in its colour at full opacity, grown by its outline where it has one;
  // a surface the caller frees, or null with a log line.
  SDL_Surface* renderGlyphs(const TextRequest& request);
  // What the glyphs of a request depend on, as a key of the texts drawn.
  static std::string key(const TextRequest& request);

 private:
  using FontRef = std::shared_ptr<TTF_Font>;

  FontRef font(FontFace face, int pixelSize, int outline);
  FontRef openFont(FontFace face, int pixelSize);
  static SDL_Surface* renderLine(TTF_Font* font, const std::string& text, Color color);

  SdlFonts fonts_;
  enum class State { Untried, Ready, Failed };
  State state_ = State::Untried;
  bool fallbackNoted_[2] = {false, false};
  LruCache<std::string, FontRef> fontCache_{kFontCacheEntries};
};

}  // namespace rps
