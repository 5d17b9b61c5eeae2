#include "platform/Assets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/AssetFile.h"
#include "engine/core/PictureIndex.h"
#include "engine/core/Runtime.h"
#include "engine/core/SvgHeader.h"
#include "platform/Log.h"

namespace rps::assets {
namespace {
// The root element of every drawing of the game starts within this many bytes.
constexpr std::size_t kSvgHeadBytes = 4096;
// Far above the index of every drawing of the game (a few kilobytes).
constexpr std::size_t kIndexBytes = 1 << 20;

std::string& rootFolder() {
  static std::string folder = "assets";
  return folder;
}

struct SpriteKey {
  std::string relative;
  int width, height;
  float pivotX, pivotY;
  // Spelled out with std::tie: the phone's libc++ 14 has no three-way comparison of strings.
  bool operator<(const SpriteKey& other) const {
    return std::tie(relative, width, height, pivotX, pivotY) <
           std::tie(other.relative, other.width, other.height, other.pivotX, other.pivotY);
  }
};
using TextureKey = std::tuple<std::string, int, int>;
using PixelsKey = std::tuple<int, int, bool, std::vector<unsigned>>;

// What the game has asked for so far: declared sizes (from the root's picture index, or each
// file's header read once where the root has none), rasterised pictures by pixel size, and the
// sprites cut from them.
struct Caches {
  bool indexRead = false;
  std::optional<pictureindex::Sizes> index;
  std::map<std::string, SvgSize> sizes;
  std::map<TextureKey, TextureRef> svgTextures;
  std::map<PixelsKey, TextureRef> pixelTextures;
  std::map<SpriteKey, SpriteRef> sprites;
};
Caches& caches() {
  static Caches c;
  return c;
}

// The root's index, read at the first picture; nullopt when the root has none or it is unreadable.
const std::optional<pictureindex::Sizes>& pictureIndex() {
  Caches& c = caches();
  if (c.indexRead) return c.index;
  c.indexRead = true;
  std::optional<std::string> text = read(pictureindex::kFileName, kIndexBytes + 1);
  if (!text) return c.index;
  std::string error;
  if (text->size() > kIndexBytes)
    error = "it is larger than " + std::to_string(kIndexBytes) + " bytes";
  else
    c.index = pictureindex::parse(*text, error);
  if (!c.index)
    log::warning(std::string("The picture index ") + pictureindex::kFileName + " cannot be used (" + error +
                 "); each drawing's size is read from its file");
  return c.index;
}

SvgSize declaredSize(const std::string& relative) {
  // An index lists every drawing of its root: one it does not name is not there.
  if (const auto& index = pictureIndex()) {
    auto it = index->find(relative);
    return it == index->end() ? SvgSize{} : it->second;
  }
  auto& sizes = caches().sizes;
  if (auto it = sizes.find(relative); it != sizes.end()) return it->second;
  std::optional<std::string> head = read(relative + ".svg", kSvgHeadBytes);
  SvgSize size = head ? declaredSvgSize(*head) : SvgSize{};
  sizes[relative] = size;
  return size;
}

TextureRef svgTexture(const std::string& relative, int width, int height) {
  TextureKey key{relative, width, height};
  auto& textures = caches().svgTextures;
  if (auto it = textures.find(key); it != textures.end()) return it->second;
  std::string file = path(relative + ".svg");
  Texture::Maker maker = [file, relative, width, height]() -> std::shared_ptr<TextureData> {
    TextureRef made = Runtime::get().devices().render().loadSvg(file, width, height);
    if (!made) {
      log::error("Picture " + relative + " cannot be decoded");
      return nullptr;
    }
    return made->data();
  };
  auto texture = std::make_shared<Texture>(width, height, file, std::move(maker));
  texture->setPreparer(
      [file, width, height] { Runtime::get().devices().render().prepareSvg(file, width, height); },
      [file, width, height] { return Runtime::get().devices().render().svgPrepared(file, width, height); });
  textures[key] = texture;
  return texture;
}

SpriteRef cachedSprite(const SpriteKey& key, float pixelsPerUnit) {
  auto& sprites = caches().sprites;
  if (auto it = sprites.find(key); it != sprites.end()) return it->second;
  auto s = std::make_shared<Sprite>();
  s->name = key.relative.substr(key.relative.rfind('/') + 1);
  s->texture = svgTexture(key.relative, key.width, key.height);
  s->rect = {0, 0, static_cast<float>(key.width), static_cast<float>(key.height)};
  s->pivotX = key.pivotX;
  s->pivotY = key.pivotY;
  s->pixelsPerUnit = pixelsPerUnit;
  sprites[key] = s;
  return s;
}

// Forgets the entries nobody else holds; returns how many went.
template <typename Map>
std::size_t forgetUnheld(Map& map) {
  return std::erase_if(map, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Forgets the textures nobody holds and drops the pixels of the others; returns how many
// textures gave up pixels.
template <typename Map>
std::size_t forgetPixels(Map& textures) {
  forgetUnheld(textures);
  std::size_t dropped = 0;
  for (auto& entry : textures) {
    if (!entry.second->made()) continue;
    entry.second->forget();
    ++dropped;
  }
  return dropped;
}
}  // namespace

const std::string& root() { return rootFolder(); }
void setRoot(std::string folder) {
  rootFolder() = std::move(folder);
  caches() = Caches{};
}
std::string path(const std::string& relative) {
  return rootFolder().empty() ? relative : rootFolder() + "/" + relative;
}

std::optional<std::string> read(const std::string& relative, std::size_t limit) {
  return assetfile::read(path(relative), limit);
}

bool exists(const std::string& relative) { return declaredSize(relative).width > 0; }

SpriteRef sprite(const std::string& relative, float displayScale, float pivotX, float pivotY) {
  SvgSize size = declaredSize(relative);
  if (size.width <= 0 || size.height <= 0) {
    log::error("Picture " + relative + " cannot be read");
    auto missing = std::make_shared<Sprite>();
    missing->name = relative;
    missing->rect = {0, 0, 100, 100};
    return missing;
  }
  Runtime& rt = Runtime::get();
  // Pixels of the screen per SVG unit (one world unit is 100 SVG units).
  float density =
      static_cast<float>(rt.devices().render().pixelHeight()) / (2.0f * rt.camera().orthographicSize) / 100.0f;
  float k = std::clamp(density * std::fabs(displayScale), 0.01f, 8.0f);
  int w = std::clamp(static_cast<int>(std::lround(size.width * k)), 1, 4096);
  int h = std::clamp(static_cast<int>(std::lround(size.height * k)), 1, 4096);
  return cachedSprite({relative, w, h, pivotX, pivotY}, static_cast<float>(w) / (size.width / 100.0f));
}

Vec2 svgSize(const std::string& relative) {
  SvgSize size = declaredSize(relative);
  return {size.width, size.height};
}

SpriteRef spriteOfPixels(const std::string& relative, int width, int height) {
  if (declaredSize(relative).width <= 0) {
    log::error("Picture " + relative + " cannot be decoded");
    auto missing = std::make_shared<Sprite>();
    missing->name = relative.substr(relative.rfind('/') + 1);
    missing->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    missing->pivotX = missing->pivotY = 0;
    return missing;
  }
  return cachedSprite({relative, width, height, 0, 0}, 100.0f);
}

TextureRef texture(int width, int height, const unsigned* rgbaBottomUp, bool smooth) {
  if (!rgbaBottomUp || width <= 0 || height <= 0) return nullptr;
  std::vector<unsigned> pixels(rgbaBottomUp, rgbaBottomUp + static_cast<std::size_t>(width) * height);
  PixelsKey key{width, height, smooth, pixels};
  auto& textures = caches().pixelTextures;
  if (auto it = textures.find(key); it != textures.end()) return it->second;
  Texture::Maker maker = [width, height, smooth, pixels = std::move(pixels)]() -> std::shared_ptr<TextureData> {
    TextureRef made = Runtime::get().devices().render().createTexture(width, height, pixels.data(), smooth);
    return made ? made->data() : nullptr;
  };
  auto made = std::make_shared<Texture>(width, height, "pixels", std::move(maker));
  textures[key] = made;
  return made;
}

void makeAhead(const SpriteRef& sprite) {
  if (!sprite || !sprite->texture) return;
  sprite->texture->prepare();
  Runtime::get().texturesAhead().add(sprite->texture);
}

std::size_t releaseUnheld() {
  Caches& c = caches();
  forgetUnheld(c.sprites);
  return forgetUnheld(c.svgTextures) + forgetUnheld(c.pixelTextures);
}

std::size_t purge() {
  Caches& c = caches();
  forgetUnheld(c.sprites);
  return forgetPixels(c.svgTextures) + forgetPixels(c.pixelTextures);
}

}  // namespace rps::assets
