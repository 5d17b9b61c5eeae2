#include "platform/Assets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <tuple>

#include "engine/core/Runtime.h"
#include "platform/Log.h"

namespace rps::assets {
namespace {
std::string& rootFolder() {
  static std::string folder = "assets";
  return folder;
}

struct SvgSize {
  float width = 0, height = 0;
};

// The width and height attributes of the root <svg> element, in SVG units.
SvgSize readSvgSize(const std::string& file) {
  std::ifstream in(file);
  if (!in) return {};
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  auto start = head.find("<svg");
  if (start == std::string::npos) return {};
  auto end = head.find('>', start);
  std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
  auto attribute = [&](const std::string& name) -> float {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
      if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
      std::size_t i = at + name.size();
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || tag[i] != '=') continue;
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || tag[i] != '"') continue;
      return std::strtof(tag.c_str() + i + 1, nullptr);
    }
    return 0.0f;
  };
  return {attribute("width"), attribute("height")};
}

struct Key {
  std::string path;
  int width, height;
  float pivotX, pivotY;
  // Spelled out with std::tie: the phone's libc++ 14 has no three-way comparison of strings.
  bool operator<(const Key& other) const {
    return std::tie(path, width, height, pivotX, pivotY) <
           std::tie(other.path, other.width, other.height, other.pivotX, other.pivotY);
  }
};
std::map<Key, SpriteRef>& cache() {
  static std::map<Key, SpriteRef> c;
  return c;
}
}  // namespace

const std::string& root() { return rootFolder(); }
void setRoot(std::string folder) {
  rootFolder() = std::move(folder);
  cache().clear();
}
std::string path(const std::string& relative) { return rootFolder() + "/" + relative; }

bool exists(const std::string& relative) { return std::filesystem::exists(path(relative + ".svg")); }

SpriteRef sprite(const std::string& relative, float displayScale, float pivotX, float pivotY) {
  std::string file = path(relative + ".svg");
  SvgSize size = readSvgSize(file);
  if (size.width <= 0 || size.height <= 0) {
    log::error("Picture " + relative + " cannot be read");
    auto missing = std::make_shared<Sprite>();
    missing->name = relative;
    missing->rect = {0, 0, 100, 100};
    return missing;
  }
  Runtime& rt = Runtime::get();
  // Pixels of the screen per SVG unit (one world unit is 100 SVG units).
  float density = static_cast<float>(rt.renderDevice().pixelHeight()) / (2.0f * rt.orthographicSize) / 100.0f;
  float k = std::clamp(density * std::fabs(displayScale), 0.01f, 8.0f);
  int w = std::clamp(static_cast<int>(std::lround(size.width * k)), 1, 4096);
  int h = std::clamp(static_cast<int>(std::lround(size.height * k)), 1, 4096);
  Key key{relative, w, h, pivotX, pivotY};
  if (auto it = cache().find(key); it != cache().end()) return it->second;

  TextureRef texture = rt.renderDevice().loadSvg(file, w, h);
  if (!texture) log::error("Picture " + relative + " cannot be decoded");
  auto s = std::make_shared<Sprite>();
  s->name = relative.substr(relative.rfind('/') + 1);
  s->texture = texture;
  s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  s->pivotX = pivotX;
  s->pivotY = pivotY;
  s->pixelsPerUnit = static_cast<float>(w) / (size.width / 100.0f);
  cache()[key] = s;
  return s;
}

Vec2 svgSize(const std::string& relative) {
  SvgSize size = readSvgSize(path(relative + ".svg"));
  return {size.width, size.height};
}

SpriteRef spriteOfPixels(const std::string& relative, int width, int height) {
  std::string file = path(relative + ".svg");
  SvgSize size = readSvgSize(file);
  TextureRef texture = size.width > 0 ? Runtime::get().renderDevice().loadSvg(file, width, height) : nullptr;
  if (!texture) log::error("Picture " + relative + " cannot be decoded");
  auto s = std::make_shared<Sprite>();
  s->name = relative.substr(relative.rfind('/') + 1);
  s->texture = texture;
  s->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  s->pivotX = 0;
  s->pivotY = 0;
  return s;
}

TextureRef texture(int width, int height, const unsigned* rgbaBottomUp, bool smooth) {
  return Runtime::get().renderDevice().createTexture(width, height, rgbaBottomUp, smooth);
}

}  // namespace rps::assets
