#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

// Lays cells out in a grid on one software surface: a checkered window with the picture
// fitted into it, and the label lines underneath.
class SheetPainter {
 public:
  SheetPainter(int cellCount, int columns, int pictureWidth, int pictureHeight, TTF_Font* font);
  ~SheetPainter();
  SheetPainter(const SheetPainter&) = delete;
  SheetPainter& operator=(const SheetPainter&) = delete;

  bool ready() const { return sheet_ != nullptr; }
  int pictureWidth() const { return pictureWidth_; }
  int pictureHeight() const { return pictureHeight_; }

  // `picture` is already fitted into pictureWidth() x pictureHeight().
  void drawPicture(int index, SDL_Surface* picture, const std::vector<std::string>& lines, bool flagged);
  void drawFailure(int index, const std::vector<std::string>& lines);
  bool save(const std::string& file) const;

 private:
  SDL_Rect windowRect(int index) const;
  void drawChecker(const SDL_Rect& window);
  void drawLabel(int index, const std::vector<std::string>& lines, SDL_Color firstColour, bool flagged);
  void drawText(const std::string& text, int x, int y, SDL_Color colour);
  std::vector<std::string> wrapPath(const std::string& path) const;
  std::vector<std::string> breakWideLines(const std::vector<std::string>& lines) const;

  int columns_;
  int pictureWidth_;
  int pictureHeight_;
  int labelHeight_;
  TTF_Font* font_;
  SDL_Surface* sheet_ = nullptr;
};
