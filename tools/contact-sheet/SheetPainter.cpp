/*
 * Paints a grid of cells onto one RGBA surface whose size the constructor fixes from the cell
 * count. drawPicture and drawFailure find their cell from its index through windowRect, fill the
 * window and hand the label lines to drawLabel, so cells may be drawn in any order. If the surface
 * could not be made, sheet_ stays null, so ready() has to be asked before drawing or saving. The
 * font is borrowed: it is not closed here and must stay open while cells are drawn.
 */
#include "SheetPainter.h"

#include <SDL_image.h>

#include <algorithm>

namespace {

constexpr int kGap = 12;
constexpr int kLabelLines = 4;
constexpr int kChecker = 12;

constexpr SDL_Color kInk{0x17, 0x32, 0x4D, 0xFF};
constexpr SDL_Color kCheckerLight{0xB4, 0xBE, 0xC8, 0xFF};
constexpr SDL_Color kCheckerDark{0x8A, 0x98, 0xA6, 0xFF};
constexpr SDL_Color kFailure{0xD0, 0x20, 0x30, 0xFF};
constexpr SDL_Color kLabel{0xFF, 0xFF, 0xFF, 0xFF};
constexpr SDL_Color kSize{0x8C, 0xC2, 0xFF, 0xFF};
constexpr SDL_Color kWarning{0xFF, 0x9F, 0x1C, 0xFF};

Uint32 mapColour(SDL_Surface* surface, SDL_Color c) { return SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a); }

}  // namespace

SheetPainter::SheetPainter(int cellCount, int columns, int pictureWidth, int pictureHeight, TTF_Font* font)
    : columns_(std::max(1, columns)), pictureWidth_(pictureWidth), pictureHeight_(pictureHeight), font_(font) {
  // Room for four lines plus 6 pixels: with a line skip of 18 the band is 78 high, and the text,
  // which starts 3 pixels below the window, ends at 75.
  labelHeight_ = kLabelLines * TTF_FontLineSkip(font_) + kGap / 2;
  // Rounds up, so 17 cells in 8 columns need (17 + 7) / 8 = 3 rows; an empty sheet still gets one
  // row.
  const int rows = std::max(1, (cellCount + columns_ - 1) / columns_);
  // A sheet with fewer cells than columns is just as wide as its cells need: 3 cells of 240 in 8
  // columns give 12 + 3 * 252 = 768 pixels.
  const int usedColumns = std::clamp(cellCount, 1, columns_);
  const int width = kGap + usedColumns * (pictureWidth_ + kGap);
  const int height = kGap + rows * (pictureHeight_ + labelHeight_ + kGap);
  sheet_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (sheet_) SDL_FillRect(sheet_, nullptr, mapColour(sheet_, kInk));
}

SheetPainter::~SheetPainter() { SDL_FreeSurface(sheet_); }

SDL_Rect SheetPainter::windowRect(int index) const {
  const int column = index % columns_;
  const int row = index / columns_;
  return {kGap + column * (pictureWidth_ + kGap), kGap + row * (pictureHeight_ + labelHeight_ + kGap), pictureWidth_,
          pictureHeight_};
}

void SheetPainter::drawChecker(const SDL_Rect& window) {
  for (int y = 0; y < window.h; y += kChecker) {
    for (int x = 0; x < window.w; x += kChecker) {
      // Squares at the right and bottom edges are cut to the window, since a full one would spill
      // into the gap or the label: at width 250 the last is 10 wide.
      SDL_Rect square{window.x + x, window.y + y, std::min(kChecker, window.w - x), std::min(kChecker, window.h - y)};
      const bool light = ((x / kChecker) + (y / kChecker)) % 2 == 0;
      SDL_FillRect(sheet_, &square, mapColour(sheet_, light ? kCheckerLight : kCheckerDark));
    }
  }
}

void SheetPainter::drawPicture(int index, SDL_Surface* picture, const std::vector<std::string>& lines, bool flagged) {
  const SDL_Rect window = windowRect(index);
  drawChecker(window);
  SDL_Rect target{window.x + (window.w - picture->w) / 2, window.y + (window.h - picture->h) / 2, picture->w,
                  picture->h};
  // Blending lets the checker show through transparent parts; a plain copy would overwrite it. The
  // mode stays set on the caller's surface.
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(picture, nullptr, sheet_, &target);
  drawLabel(index, lines, kLabel, flagged);
}

void SheetPainter::drawFailure(int index, const std::vector<std::string>& lines) {
  const SDL_Rect window = windowRect(index);
  SDL_FillRect(sheet_, &window, mapColour(sheet_, kFailure));
  const char* message = "cannot decode";
  int w = 0;
  int h = 0;
  TTF_SizeUTF8(font_, message, &w, &h);
  drawText(message, window.x + (window.w - w) / 2, window.y + (window.h - h) / 2, kLabel);
  drawLabel(index, lines, kFailure, false);
}

// Long paths break after a '/' so that the file name stays whole.
std::vector<std::string> SheetPainter::wrapPath(const std::string& path) const {
  std::vector<std::string> lines;
  std::string current;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    size_t end = slash == std::string::npos ? path.size() : slash + 1;
    std::string piece = path.substr(start, end - start);
    int w = 0;
    TTF_SizeUTF8(font_, (current + piece).c_str(), &w, nullptr);
    // A piece too wide by itself still goes onto an empty line; breakWideLines cuts it afterwards.
    if (!current.empty() && w > pictureWidth_) {
      lines.push_back(current);
      current.clear();
    }
    current += piece;
    start = end;
  }
  if (!current.empty()) lines.push_back(current);
  return breakWideLines(lines);
}

// A file name wider than the cell on its own is cut into pieces that fit.
std::vector<std::string> SheetPainter::breakWideLines(const std::vector<std::string>& lines) const {
  std::vector<std::string> result;
  for (const std::string& line : lines) {
    std::string current;
    for (char c : line) {
      int w = 0;
      TTF_SizeUTF8(font_, (current + c).c_str(), &w, nullptr);
      if (!current.empty() && w > pictureWidth_) {
        result.push_back(current);
        current.clear();
      }
      current += c;
    }
    if (!current.empty()) result.push_back(current);
  }
  return result;
}

void SheetPainter::drawLabel(int index, const std::vector<std::string>& lines, SDL_Color firstColour, bool flagged) {
  const SDL_Rect window = windowRect(index);
  int y = window.y + window.h + kGap / 4;
  int lineCount = 0;
  // The path and the other lines share the four places: a path wrapped into three leaves one for
  // the size, and a third line is not drawn.
  for (size_t i = 0; i < lines.size() && lineCount < kLabelLines; ++i) {
    const bool isPath = i == 0;
    std::vector<std::string> pieces = isPath ? wrapPath(lines[i]) : std::vector<std::string>{lines[i]};
    // The warning colour goes to the last line, so a caller that sets flagged must put its note
    // there.
    SDL_Color colour = isPath ? firstColour : (flagged && i + 1 == lines.size() ? kWarning : kSize);
    for (const std::string& piece : pieces) {
      if (lineCount == kLabelLines) break;
      drawText(piece, window.x, y, colour);
      y += TTF_FontLineSkip(font_);
      ++lineCount;
    }
  }
}

void SheetPainter::drawText(const std::string& text, int x, int y, SDL_Color colour) {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), colour);
  if (!rendered) return;
  SDL_Rect target{x, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered, nullptr, sheet_, &target);
  SDL_FreeSurface(rendered);
}

bool SheetPainter::save(const std::string& file) const { return IMG_SavePNG(sheet_, file.c_str()) == 0; }
