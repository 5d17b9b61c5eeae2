// Whether pictures baked at build time would load faster than rasterising the SVGs at start:
// every drawing under assets/art, at the size a 1080 x 1920 screen draws it at scale 1,
// rasterised from its SVG and decoded from a PNG and from a QOI file of the same pixels (the
// format the bake writes), in one process.
//   rps_bake_bench [ASSET_DIR] [SCREEN_HEIGHT]
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "QoiWriter.h"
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
  double svgMs = 0, pngMs = 0, qoiMs = 0;
  long pngBytes = 0, qoiBytes = 0;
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
    std::string qoi = (scratch / (std::to_string(pictures) + ".qoi")).string();
    IMG_SavePNG(drawn, png.c_str());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    rps::qoi::save(rgba, qoi);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(drawn);
    pngBytes += static_cast<long>(std::filesystem::file_size(png));
    qoiBytes += static_cast<long>(std::filesystem::file_size(qoi));

    start = Clock::now();
    SDL_FreeSurface(IMG_Load_RW(rps::assetfile::open(png), 1));
    pngMs += since(start);
    start = Clock::now();
    SDL_FreeSurface(IMG_Load_RW(rps::assetfile::open(qoi), 1));
    qoiMs += since(start);
    ++pictures;
  }
  std::filesystem::remove_all(scratch);
  std::printf(
      "%d pictures at %d px screen height: SVG rasterised %.1f ms, PNG decoded %.1f ms (%.0f KiB), "
      "QOI decoded %.1f ms (%.0f KiB); ratios PNG/SVG %.2f, QOI/SVG %.2f\n",
      pictures, screenHeight, svgMs, pngMs, pngBytes / 1024.0, qoiMs, qoiBytes / 1024.0, pngMs / svgMs, qoiMs / svgMs);
  return 0;
}
