#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/AssetFile.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlColor.h"
#include "platform/Log.h"

namespace rps {
namespace {

const char* faceName(FontFace face) { return face == FontFace::Headline ? "headline" : "body"; }

std::string colourKey(Color c) {
  char out[16];
  std::snprintf(out, sizeof out, "%02x%02x%02x%02x", colourChannel(c.r), colourChannel(c.g), colourChannel(c.b),
                colourChannel(c.a));
  return out;
}

TTF_Font* openFontFile(const std::string& file, int pixelSize) {
  SDL_RWops* in = assetfile::open(file);
  return in ? fonts::api().OpenFontRW(in, 1, pixelSize) : nullptr;
}

}  // namespace

SdlText::~SdlText() {
  fontCache_.clear();
  if (state_ == State::Ready) fonts::api().Quit();
}

bool SdlText::ready() {
  if (state_ == State::Untried) {
    std::string error;
    if (!fonts::open(error)) {
      log::error("Text cannot be drawn: " + error);
      state_ = State::Failed;
    } else if (fonts::api().Init() != 0) {
      log::error(std::string("Text cannot be drawn: ") + SDL_GetError());
      state_ = State::Failed;
    } else {
      state_ = State::Ready;
    }
  }
  return state_ == State::Ready;
}

std::string SdlText::key(const TextRequest& request) {
  return request.text + '\x1f' + std::to_string(static_cast<int>(request.font)) + '/' +
         std::to_string(request.pixelSize) + '/' + colourKey(request.color) + '/' +
         std::to_string(request.outlinePixels) + '/' + colourKey(request.outlineColor);
}

SdlText::FontRef SdlText::openFont(FontFace face, int pixelSize) {
  const std::string& own = face == FontFace::Headline ? fonts_.headlineFontPath : fonts_.bodyFontPath;
  TTF_Font* opened = own.empty() ? nullptr : openFontFile(own, pixelSize);
  if (!opened) {
    bool& noted = fallbackNoted_[face == FontFace::Headline ? 0 : 1];
    if (!noted) {
      log::warning(std::string("Font ") + (own.empty() ? "(none)" : own) + " for the " + faceName(face) +
                   " face cannot be opened; DejaVu Sans Bold is used");
      noted = true;
    }
    opened = openFontFile(kFallbackFontPath, pixelSize);
  }
  if (!opened) {
    log::error(std::string("No font can be opened for the ") + faceName(face) + " face: " + SDL_GetError());
    return nullptr;
  }
  return FontRef(opened, fonts::api().CloseFont);
}

SdlText::FontRef SdlText::font(FontFace face, int pixelSize, int outline) {
  std::string key =
      std::to_string(static_cast<int>(face)) + "/" + std::to_string(pixelSize) + "/" + std::to_string(outline);
  if (auto cached = fontCache_.find(key)) return *cached;
  FontRef made = openFont(face, pixelSize);
  if (!made) return nullptr;
  fonts::api().SetFontOutline(made.get(), outline);
  fonts::api().SetFontWrappedAlign(made.get(), TTF_WRAPPED_ALIGN_CENTER);
  fontCache_.put(key, made);
  return made;
}

SDL_Surface* SdlText::renderLine(TTF_Font* font, const std::string& text, Color color) {
  SDL_Color c = sdlColor(color, color.a);
  const fonts::Api& ttf = fonts::api();
  SDL_Surface* s = text.find('\n') == std::string::npos ? ttf.RenderUTF8_Blended(font, text.c_str(), c)
                                                        : ttf.RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0);
  if (!s) log::error("Text \"" + text + "\" cannot be drawn: " + SDL_GetError());
  return s;
}

SDL_Surface* SdlText::renderGlyphs(const TextRequest& request) {
  int size = std::max(1, request.pixelSize);
  FontRef fill = font(request.font, size, 0);
  if (!fill) return nullptr;
  Color opaque = request.color;
  opaque.a = 1;
  SDL_Surface* glyphs = renderLine(fill.get(), request.text, opaque);
  if (!glyphs || request.outlinePixels <= 0) return glyphs;

  FontRef outlined = font(request.font, size, request.outlinePixels);
  SDL_Surface* outline = outlined ? renderLine(outlined.get(), request.text, request.outlineColor) : nullptr;
  if (!outline) return glyphs;
  // The outline font draws each glyph grown by the outline on every side.
  SDL_Rect at{request.outlinePixels, request.outlinePixels, glyphs->w, glyphs->h};
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(glyphs, nullptr, outline, &at);
  SDL_FreeSurface(glyphs);
  return outline;
}

}  // namespace rps
