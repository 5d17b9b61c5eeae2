#pragma once
// The command line of the game.
#include <optional>
#include <string>

#include "shared/GameMode.h"

namespace rps {

struct Options {
  bool headless = false;
  std::string script;  // headless: the driver script
  std::optional<unsigned long long> seed;
  std::string dataDir;  // empty: the platform's persistent data folder
  std::optional<std::string> region;
  int width = 540, height = 960;
  std::string feed;  // random-user service base address; empty: the build's setting
  float frameSeconds = 1.0f / 60.0f;
  std::string start;  // a screen to open first
  std::optional<GameMode> mode;
  std::optional<std::string> assets;  // the asset root; empty: names as they are (the working folder)
  bool trace = false;
  bool timing = false;  // headless: how fast the script ran, on stderr at its end
  bool help = false;
};

// Parses argv; on a bad flag returns nullopt and writes the reason to `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usage();
// WIDTHxHEIGHT ("540x960"), each side 64 to 8192 pixels.
bool parseScreenSize(const std::string& text, int& width, int& height);

}  // namespace rps
