// contact-sheet ASSETS_DIR OUT.png [--only PREFIX] [--cell PIXELS] [--cell-height PIXELS] [--columns N]
//
// Draws every .svg under ASSETS_DIR with the game's own SVG renderer (SDL2_image) onto one
// PNG: one cell per picture, fitted into the cell and kept in aspect, over a checker so white
// and transparent parts show, labelled with its path below ASSETS_DIR and its intrinsic size.
// A picture the renderer cannot decode gets a red cell; one that breaks the art rules
// (size attributes, unsupported elements) gets an orange note and a log line.
// Exit status: 0 all clean, 2 some picture cannot be decoded, 3 some picture breaks the art
// rules (the sheet is written in both cases), 1 the sheet could not be made, 64 bad usage.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "SheetPainter.h"
#include "SvgCatalog.h"
#include "SvgCheck.h"

namespace {

struct Options {
  std::filesystem::path assets;
  std::string output;
  std::string onlyPrefix;
  int cell = 240;
  int cellHeight = 0;  // 0: square cells
  int columns = 8;
};

void printUsage() {
  std::cerr << "usage: contact-sheet ASSETS_DIR OUT.png [--only PREFIX] [--cell PIXELS] [--cell-height PIXELS] "
               "[--columns N]\n";
}

bool parseOptions(int argc, char** argv, Options& options) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--only" && hasValue) {
      options.onlyPrefix = argv[++i];
    } else if (arg == "--cell" && hasValue) {
      options.cell = std::clamp(std::atoi(argv[++i]), 32, 2048);
    } else if (arg == "--cell-height" && hasValue) {
      options.cellHeight = std::clamp(std::atoi(argv[++i]), 32, 2048);
    } else if (arg == "--columns" && hasValue) {
      options.columns = std::clamp(std::atoi(argv[++i]), 1, 64);
    } else if (arg.rfind("--", 0) == 0) {
      return false;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return false;
  options.assets = positional[0];
  options.output = positional[1];
  return true;
}

SDL_Surface* decode(const std::string& text, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!source) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  return surface;
}

enum class Outcome { clean, breaksRules, cannotDecode };

Outcome drawEntry(SheetPainter& painter, int index, const SvgEntry& entry) {
  const std::vector<std::string> problems = checkSvg(entry.text);
  for (const std::string& problem : problems) std::cerr << entry.label << ": " << problem << "\n";

  SDL_Surface* natural = declaresEmptySize(entry.text) ? nullptr : decode(entry.text, 0, 0);
  if (!natural || natural->w <= 0 || natural->h <= 0) {
    SDL_FreeSurface(natural);
    std::cerr << entry.label << ": cannot decode\n";
    painter.drawFailure(index, {entry.label});
    return Outcome::cannotDecode;
  }
  const int naturalW = natural->w;
  const int naturalH = natural->h;
  SDL_FreeSurface(natural);

  const double scale = std::min(double(painter.pictureWidth()) / naturalW, double(painter.pictureHeight()) / naturalH);
  const int fitW = std::max(1, int(std::floor(naturalW * scale)));
  const int fitH = std::max(1, int(std::floor(naturalH * scale)));
  SDL_Surface* fitted = decode(entry.text, fitW, fitH);
  if (!fitted) {
    std::cerr << entry.label << ": cannot decode at " << fitW << " x " << fitH << "\n";
    painter.drawFailure(index, {entry.label});
    return Outcome::cannotDecode;
  }
  std::vector<std::string> lines = {entry.label, std::to_string(naturalW) + " x " + std::to_string(naturalH)};
  if (!problems.empty()) lines.push_back("breaks the art rules (see log)");
  painter.drawPicture(index, fitted, lines, !problems.empty());
  SDL_FreeSurface(fitted);
  return problems.empty() ? Outcome::clean : Outcome::breaksRules;
}

int run(const Options& options) {
  const std::vector<SvgEntry> entries = collectSvgs(options.assets, options.onlyPrefix);
  if (entries.empty()) {
    std::cerr << "contact-sheet: no .svg under " << options.assets << "\n";
    return 1;
  }
  const std::filesystem::path fontFile = options.assets / "fonts" / "Quicksand-Bold.ttf";
  TTF_Font* font = TTF_OpenFont(fontFile.string().c_str(), std::clamp(options.cell / 16, 11, 28));
  if (!font) {
    std::cerr << "contact-sheet: cannot open " << fontFile << ": " << TTF_GetError() << "\n";
    return 1;
  }
  int failures = 0;
  int ruleBreakers = 0;
  {
    const int cellHeight = options.cellHeight > 0 ? options.cellHeight : options.cell;
    SheetPainter painter(int(entries.size()), options.columns, options.cell, cellHeight, font);
    if (!painter.ready()) {
      std::cerr << "contact-sheet: cannot make the sheet surface: " << SDL_GetError() << "\n";
      TTF_CloseFont(font);
      return 1;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      const Outcome outcome = drawEntry(painter, int(i), entries[i]);
      if (outcome == Outcome::cannotDecode) ++failures;
      if (outcome == Outcome::breaksRules) ++ruleBreakers;
    }
    if (!painter.save(options.output)) {
      std::cerr << "contact-sheet: cannot write " << options.output << ": " << IMG_GetError() << "\n";
      TTF_CloseFont(font);
      return 1;
    }
  }
  TTF_CloseFont(font);
  std::cout << options.output << ": " << entries.size() << " pictures, " << failures << " cannot decode, "
            << ruleBreakers << " break the art rules\n";
  if (failures > 0) return 2;
  return ruleBreakers > 0 ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    printUsage();
    return 64;
  }
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::cerr << "contact-sheet: cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  const int status = run(options);
  TTF_Quit();
  SDL_Quit();
  return status;
}
