#include "Portraits.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>

#include "PngWriter.h"
#include "engine/sdl/ImageLibrary.h"
#include "platform/Storage.h"

namespace rps::feed {
namespace {

// Swatches of the game's palette, and tints between two of them.
constexpr std::array<const char*, 8> kBackdrops = {"#83D6F5", "#06D6A0", "#FFD166", "#FFA3B8",
                                                   "#8CC2FF", "#5FD35F", "#FF9F1C", "#F2D8A7"};
constexpr std::array<const char*, 6> kShirts = {"#2F80ED", "#EF476F", "#067A8A", "#2E9E3E", "#F4A300", "#C2294F"};
constexpr std::array<const char*, 4> kSkins = {"#F7C59F", "#E9B186", "#E39E6E", "#CE8A5C"};
constexpr std::array<const char*, 5> kHair = {"#17324D", "#B8734A", "#F4A300", "#FF9F1C", "#9AA9B8"};
constexpr const char* kInk = "#17324D";

// Each portrait's look is one draw from the index: shuffled so neighbours differ.
struct Look {
  const char* backdrop;
  const char* shirt;
  const char* skin;
  const char* hair;
  int style;
};

Look lookOf(bool male, int index) {
  unsigned n = static_cast<unsigned>(index) * 2654435761u + (male ? 0u : 97u);
  return {kBackdrops[n % kBackdrops.size()], kShirts[(n / 8) % kShirts.size()], kSkins[(n / 48) % kSkins.size()],
          kHair[(n / 192) % kHair.size()], static_cast<int>((n / 960) % 3)};
}

// Hair that lies behind the head (long hair); drawn first.
void hairBehind(std::ostringstream& s, bool male, const Look& look) {
  if (male) return;
  if (look.style == 0)  // long, to the shoulders
    s << "<path d='M28 64 C24 8 104 8 100 64 L104 106 C88 114 40 114 24 106 Z' fill='" << look.hair << "' stroke='"
      << kInk << "' stroke-width='4' stroke-linejoin='round'/>";
  if (look.style == 2)  // a bun on top
    s << "<circle cx='64' cy='16' r='14' fill='" << look.hair << "' stroke='" << kInk << "' stroke-width='4'/>";
}

// Hair on top of the head; drawn after the face.
void hairOnTop(std::ostringstream& s, bool male, const Look& look) {
  const char* d = nullptr;
  if (male) {
    static constexpr std::array<const char*, 3> kMen = {
        "M32 62 C28 8 100 8 96 62 C92 50 82 44 64 46 C46 44 36 50 32 62 Z",                                   // short
        "M32 60 L34 30 L44 34 L48 18 L58 28 L66 14 L74 28 L82 18 L86 34 L94 30 L96 60 C84 46 44 46 32 60 Z",  // spiky
        "M32 62 C26 6 102 6 96 62 C94 50 86 42 74 40 L62 50 C52 44 40 48 32 62 Z"};  // side part
    d = kMen[static_cast<std::size_t>(look.style)];
  } else {
    static constexpr std::array<const char*, 3> kWomen = {
        "M32 64 C26 6 102 6 96 64 C90 46 72 40 64 48 C56 40 38 46 32 64 Z",    // fringe parted
        "M32 62 C26 6 102 6 96 62 L94 52 C80 46 48 46 34 52 Z",                // straight fringe
        "M33 60 C30 12 98 12 95 60 C88 44 74 38 64 42 C54 38 40 44 33 60 Z"};  // swept up to the bun
    d = kWomen[static_cast<std::size_t>(look.style)];
  }
  s << "<path d='" << d << "' fill='" << look.hair << "' stroke='" << kInk
    << "' stroke-width='4' stroke-linejoin='round'/>";
}

// The portrait kept in the build's store; empty when there is none.
std::vector<unsigned char> storedPortrait(const std::string& file) {
#ifdef RPS_FEED_PORTRAIT_DIR
  // The store is taken only once rps-feed-portraits has filled it whole. A portrait of 128
  // pixels is a few kilobytes; nothing in the store is larger than the bound.
  static const bool whole = std::filesystem::is_regular_file(std::string(RPS_FEED_PORTRAIT_DIR) + "/made");
  if (!whole) return {};
  rps::storage::ReadResult stored = rps::storage::readFile(
      std::string(RPS_FEED_PORTRAIT_DIR) + "/" + file, rps::storage::kMaxWholeFileBytes, rps::storage::Links::Follow);
  if (stored.status != rps::storage::ReadStatus::Ok || stored.bytes.empty()) return {};
  return std::vector<unsigned char>(stored.bytes.begin(), stored.bytes.end());
#else
  (void)file;
  return {};
#endif
}

}  // namespace

std::string portraitSvg(bool male, int index, int size) {
  const Look look = lookOf(male, index);
  std::ostringstream s;
  s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size << "' height='" << size << "' viewBox='0 0 128 128'>";
  // Backdrop with the light from the top.
  s << "<rect x='0' y='0' width='128' height='128' fill='" << look.backdrop << "'/>";
  s << "<rect x='0' y='0' width='128' height='48' fill='#FFFFFF' fill-opacity='0.25'/>";
  hairBehind(s, male, look);
  // Shoulders and neck.
  s << "<path d='M14 128 C16 100 36 90 64 90 C92 90 112 100 114 128 Z' fill='" << look.shirt << "' stroke='" << kInk
    << "' stroke-width='4' stroke-linejoin='round'/>";
  s << "<path d='M20 112 C40 100 88 100 108 112' fill='none' stroke='#FFFFFF' stroke-opacity='0.35' "
       "stroke-width='4' stroke-linecap='round'/>";
  s << "<rect x='54' y='76' width='20' height='20' rx='6' fill='" << look.skin << "' stroke='" << kInk
    << "' stroke-width='4'/>";
  // Face: head, ears, eyes, cheeks, smile.
  s << "<circle cx='35' cy='62' r='7' fill='" << look.skin << "' stroke='" << kInk << "' stroke-width='4'/>";
  s << "<circle cx='93' cy='62' r='7' fill='" << look.skin << "' stroke='" << kInk << "' stroke-width='4'/>";
  s << "<ellipse cx='64' cy='60' rx='29' ry='31' fill='" << look.skin << "' stroke='" << kInk << "' stroke-width='4'/>";
  s << "<circle cx='53' cy='62' r='4' fill='" << kInk << "'/><circle cx='75' cy='62' r='4' fill='" << kInk << "'/>";
  s << "<circle cx='54' cy='61' r='1.3' fill='#FFFFFF'/><circle cx='76' cy='61' r='1.3' fill='#FFFFFF'/>";
  s << "<circle cx='46' cy='72' r='5' fill='#EF476F' fill-opacity='0.3'/>";
  s << "<circle cx='82' cy='72' r='5' fill='#EF476F' fill-opacity='0.3'/>";
  s << "<path d='M55 75 C60 81 68 81 73 75' fill='none' stroke='" << kInk
    << "' stroke-width='3' stroke-linecap='round'/>";
  hairOnTop(s, male, look);
  s << "</svg>";
  return s.str();
}

std::vector<unsigned char> makePortraitPng(bool male, int index, int size) {
  // SDL2_image's loaders keep shared state: one picture is drawn at a time.
  static std::mutex drawing;
  std::lock_guard<std::mutex> guard(drawing);
  std::string svg = portraitSvg(male, index, size);
  SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  std::string unopened;
  const image::Api* img = image::api(unopened);
  SDL_Surface* drawn = in && img ? img->LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  SDL_Surface* surface = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(drawn);
  if (!surface) return {};
  std::vector<unsigned char> png =
      rgbaPng(static_cast<const unsigned char*>(surface->pixels), surface->w, surface->h, surface->pitch);
  SDL_FreeSurface(surface);
  return png;
}

std::string portraitFile(bool male, int index, int size) {
  return std::string(male ? "men/" : "women/") + std::to_string(size) + "/" + std::to_string(index) + ".png";
}

std::vector<unsigned char> portraitPng(bool male, int index, int size) {
  static std::mutex lock;
  static std::map<std::tuple<bool, int, int>, std::vector<unsigned char>> made;
  std::lock_guard<std::mutex> guard(lock);
  auto key = std::make_tuple(male, index, size);
  if (auto it = made.find(key); it != made.end()) return it->second;
  std::vector<unsigned char> png = storedPortrait(portraitFile(male, index, size));
  if (png.empty()) png = makePortraitPng(male, index, size);
  if (!png.empty()) made.emplace(key, png);
  return png;
}

}  // namespace rps::feed
