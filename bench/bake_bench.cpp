// Whether pictures baked into PNG files at build time would load faster than rasterising the
// SVGs at start: every drawing under assets/art, at the size a 1080 x 1920 screen draws it at
// scale 1, rasterised from its SVG and decoded from a PNG of the same pixels, in one process.
//   rps_bake_bench [ASSET_DIR] [SCREEN_HEIGHT]
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/AssetFile.h"
#include "engine/core/SvgHeader.h"

namespace {
using Clock = std::chrono::steady_clock;
double since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = argc > 1 ? argv[1] : RPS_ASSET_DIR;
  int screenHeight = argc > 2 ? std::atoi(argv[2]) : 1920;
  const float pixelsPerSvgUnit = static_cast<float>(screenHeight) / 10.0f / 100.0f;  // a 10-unit-high view
  auto scratch = std::filesystem::temp_directory_path() / ("rps-bake-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  double svgMs = 0, pngMs = 0;
  long pngBytes = 0;
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "art")) {
    if (entry.path().extension() != ".svg") continue;
    auto head = rps::assetfile::read(entry.path().string(), 4096);
    rps::SvgSize size = head ? rps::declaredSvgSize(*head) : rps::SvgSize{};
    int w = static_cast<int>(size.width * pixelsPerSvgUnit), h = static_cast<int>(size.height * pixelsPerSvgUnit);
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) continue;

    auto start = Clock::now();
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rps::assetfile::open(entry.path().string()), w, h);
    svgMs += since(start);
    if (!drawn) continue;
    std::string png = (scratch / (std::to_string(pictures) + ".png")).string();
    IMG_SavePNG(drawn, png.c_str());
    SDL_FreeSurface(drawn);
    pngBytes += static_cast<long>(std::filesystem::file_size(png));

    start = Clock::now();
    SDL_Surface* decoded = IMG_Load_RW(rps::assetfile::open(png), 1);
    pngMs += since(start);
    SDL_FreeSurface(decoded);
    ++pictures;
  }
  std::filesystem::remove_all(scratch);
  std::printf(
      "%d pictures at %d px screen height: SVG rasterised %.1f ms, PNG decoded %.1f ms (%.0f KiB), "
      "ratio PNG/SVG %.2f\n",
      pictures, screenHeight, svgMs, pngMs, pngBytes / 1024.0, pngMs / svgMs);
  return 0;
}
