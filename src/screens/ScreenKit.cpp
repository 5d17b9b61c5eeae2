#include "screens/ScreenKit.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "ads/AdManager.h"
#include "match/MatchTags.h"
#include "menu/ButtonEvents.h"
#include "menu/MenuTags.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Refit.h"
#include "presentation/AudioManager.h"
#include "presentation/BackgroundTileAnimation.h"
#include "presentation/DrawBackground.h"
#include "presentation/GameResolution.h"
#include "presentation/PictureLanguage.h"
#include "screens/FocusRing.h"

namespace rps::kit {
namespace {

// The text of the sound table, read once for the asset folder in use; a table that cannot be
// read is tried again by the next screen.
const std::optional<std::string>& soundTableText() {
  static std::string root;
  static std::optional<std::string> text;
  // The folder is remembered even when the read fails; the text then stays empty, and that alone
  // causes the next attempt.
  if (!text || root != assets::root()) {
    root = assets::root();
    text = assets::read("sounds/sounds.tsv");
  }
  return text;
}

// The sound table: assets/sounds/sounds.tsv, one line per sound: name, file (below assets/),
// volume, pitch, loop.
std::vector<Sound> soundTable() {
  std::vector<Sound> table;
  const std::optional<std::string>& text = soundTableText();
  if (!text) {
    log::error("The sound table assets/sounds/sounds.tsv cannot be read");
    return table;
  }
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0) continue;
    std::istringstream fields(line);
    Sound s;
    std::string file;
    int loop = 0;
    // Fields split at any whitespace, so neither a name nor a file path may contain a space. A
    // missing or non-numeric column drops only this line, and the rest of the table still loads.
    if (!(fields >> s.name >> file >> s.volume >> s.pitch >> loop)) {
      log::error("A line of the sound table cannot be read: " + line);
      continue;
    }
    s.loop = loop != 0;
    s.clip = audio::loadClip(assets::path(file));
    table.push_back(std::move(s));
  }
  return table;
}

// The worded pictures of the screen being built.
ComponentRef<PictureLanguage>& pictureLanguage() {
  static ComponentRef<PictureLanguage> current;
  return current;
}

std::string inTurkish(const std::string& art) { return art + "_tr"; }

// `make` builds the sprite of one picture file; a worded picture gets one for each language.
SpriteRef picture(const std::string& art, std::function<SpriteRef(const std::string&)> make) {
  auto language = pictureLanguage().lock();
  // Without a language component, or without a "_tr" file beside the picture, one plain sprite is
  // enough. Otherwise the builder is moved into the component's callback, so it must own what it
  // captures.
  if (!language || !assets::exists(inTurkish(art))) return make(art);
  return language->add([art, make = std::move(make)](bool turkish) { return make(turkish ? inTurkish(art) : art); });
}

}  // namespace

void addServices() {
  addMatchTagActions();
  addMenuTagActions();
  ScreenObject::create("GameResolution").addComponent<GameResolution>();
  // Started after the screen-fitting component, which reads the region.
  pictureLanguage() = ScreenObject::create("PictureLanguage").addComponent<PictureLanguage>().ref<PictureLanguage>();
  ScreenObject& music = ScreenObject::create("AudioManager");
  music.setTag("music");
  music.addComponent<AudioManager>().sounds = soundTable();
  // A new screen's ad manager gives way to the one that runs already, which has the same hook.
  ScreenObject::create("AdManager").addComponent<AdManager>().warnPlayer = [](const std::string& text) {
    // On a screen without a live menu the warning is dropped.
    if (ButtonEvents* menu = ButtonEvents::live()) menu->showWarning(text);
  };
  focusRing();
}

// In world units: the height is twice the orthographic size and the width follows the pixel ratio.
// A size of 5 on 1080 x 1920 pixels gives 5.625 x 10. The casts keep the division from being a
// whole-number one.
Vec2 viewSize() {
  float h = 2 * Display::orthographicSize();
  return {h * static_cast<float>(Display::pixelWidth()) / static_cast<float>(Display::pixelHeight()), h};
}

float aspect() { return static_cast<float>(Display::pixelWidth()) / static_cast<float>(Display::pixelHeight()); }

ScreenObject& canvas(const std::string& name, int layer) {
  ScreenObject& c = ScreenObject::create(name);
  c.sortingLayer = layer;
  Vec2 view = viewSize();
  c.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {view.x * 100, view.y * 100}, false});
  // The rect is 100 times the view and the scale undoes it: a view of 5.625 x 10 gives a rect of
  // 562.5 x 1000 that exactly covers the screen.
  c.setLocalScale({0.01f, 0.01f, 1});
  refit(c, [&c] { c.setRectSize(viewSize() * 100.0f); });
  return c;
}

// Each call adds another component, so one object can carry several layouts, as the result overlay
// does for its scale and its rect size.
void refit(ScreenObject& owner, std::function<void()> layout) { owner.addComponent<Refit>(std::move(layout)); }

void background() {
  ScreenObject& back = canvas("BackgroundCanvas", kBackgroundLayer);
  ScreenObject& bg = ScreenObject::create("bg", &back);
  ImagePart& gradient = bg.addImage();
  gradient.catchesPointer = false;
  gradient.carriedToSides = true;
  // Sized and scaled by its component to fill the canvas on every aspect, and beyond its edges by
  // the shake's reach.
  auto& fit = bg.addComponent<DrawBackground>(DrawBackground::References{.bg = bg});
  fit.reach = kShakeReach;

  if (!assets::exists("art/common/bg_tile")) return;
  ScreenObject& tiles = ScreenObject::create("BackgroundTiles");
  tiles.sortingLayer = kBackgroundLayer + 1;
  ScreenObject& tile = ScreenObject::create("tile", &tiles);
  tile.addSprite(assets::sprite("art/common/bg_tile", 1.1f * aspect()));
  tile.setShown(false);
  auto& animation = tiles.addComponent<BackgroundTileAnimation>(
      BackgroundTileAnimation::References{.gameHolder = tiles, .backgroundSprite = tile});
  animation.backgroundSpeed = 0.4f;
}

SpriteRef sprite(const std::string& art, float displayScale, float pivotX, float pivotY) {
  return picture(art, [=](const std::string& file) { return assets::sprite(file, displayScale, pivotX, pivotY); });
}

SpriteRef spriteOfWidth(const std::string& art, float worldWidth, float objectScale, float pivotX, float pivotY) {
  Vec2 own = assets::svgSize(art);
  // A picture 200 units wide wanted at 4 world units gives 4 / 2 = 2. The width is read from the
  // plain picture only, so a Turkish one must be equally wide to come out right. A picture without
  // a width keeps factor 1 instead of dividing by zero.
  float factor = own.x > 0 ? worldWidth / (own.x / 100.0f) : 1.0f;
  return picture(art, [=](const std::string& file) {
    auto base = assets::sprite(file, factor * objectScale, pivotX, pivotY);
    auto sized = std::make_shared<Sprite>(*base);
    // Fewer pixels per unit make the sprite larger: factor 2 doubles its width. The object's scale
    // is not divided out, so it affects only how finely the picture is drawn. The change is made
    // on a copy, leaving the sprite from the assets as it was.
    sized->pixelsPerUnit = base->pixelsPerUnit / factor;
    return SpriteRef(sized);
  });
}

ScreenObject& worldSprite(const std::string& name, ScreenObject* parent, const std::string& art, float displayScale,
                          int layer) {
  ScreenObject& o = ScreenObject::create(name, parent);
  o.addSprite(sprite(art, displayScale));
  o.sortingLayer = layer;
  return o;
}

ScreenObject& image(const std::string& name, ScreenObject& parent, const std::string& art, Vec2 anchored, Vec2 size) {
  ScreenObject& o = ScreenObject::create(name, &parent);
  Vec2 own = art.empty() ? Vec2{} : assets::svgSize(art);
  // The picture is drawn for its shown width: 200 units of art in a 100-unit rect give 0.5. Empty
  // art leaves the image without a sprite for the caller to set. The image also brings the rect
  // used next.
  o.addImage(art.empty() ? nullptr : sprite(art, own.x > 0 ? size.x / own.x : 1.0f));
  o.rect()->size = size;
  o.setAnchoredPosition(anchored);
  return o;
}

SpriteRef logoSprite() {
  constexpr float kLogoWorldWidth = 4.4f;
  // For an object scaled by the aspect: the logo is 4.4 world units wide at the portrait aspect
  // and narrows in proportion on slimmer screens.
  return spriteOfWidth("art/signin/logo", kLogoWorldWidth / GameResolution::kPortraitAspect, aspect());
}

ScreenObject& framedPicture(ScreenObject& parent, const PictureFrame& frame, const std::string& frameName,
                            const std::string& pictureName, Vec2 at, float side, int layer) {
  ScreenObject& border = image(frameName, parent, frame.art, at, {side, side});
  // The frame lies one layer above the window, so its rim covers the picture's edge. With side 200
  // and a window of 0.83 the picture gets 166 units. Callers reach the frame as the picture's
  // grandparent, so this nesting must stay.
  border.sortingLayer = layer + 1;
  border.image()->catchesPointer = frame.catchesPointer;
  ScreenObject& window = group("window", border, {0, 0}, {side * frame.window, side * frame.window});
  window.sortingLayer = layer;
  ScreenObject& picture = ScreenObject::create(pictureName, &window);
  picture.addImage().catchesPointer = false;
  picture.rect()->stretch = true;
  return picture;
}

ScreenObject& label(const std::string& name, ScreenObject& parent, const std::string& text, Vec2 anchored, Vec2 size,
                    float fontSize, FontFace font) {
  ScreenObject& o = ScreenObject::create(name, &parent);
  TextPart& t = o.addText(text);
  t.size = fontSize;
  t.font = font;
  t.outline = fontSize >= 24 ? 3 : 2;
  o.rect()->size = size;
  o.setAnchoredPosition(anchored);
  return o;
}

ScreenObject& nameLabel(const std::string& name, ScreenObject& parent, Vec2 anchored, Vec2 size, float fontSize,
                        FontFace font) {
  ScreenObject& o = label(name, parent, "", anchored, size, fontSize, font);
  o.text()->smallest = 0.7f;
  return o;
}

std::function<SpriteRef(const std::string& code)> flagAtlas(float scale) {
  // Copies of the returned function share this cache, while each call of flagAtlas starts its own,
  // for its own scale.
  auto cache = std::make_shared<std::map<std::string, SpriteRef>>();
  return [cache, scale](const std::string& code) -> SpriteRef {
    // Only two letters from a to z pass: "tr" looks up flags/tr, while "TR" or an empty code gives
    // null before a file is looked for.
    const bool plain =
        code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const std::string art = "flags/" + code;
    if (!plain || !assets::exists(art)) return nullptr;
    SpriteRef& flag = (*cache)[art];
    if (!flag) {
      SpriteRef base = assets::sprite(art, scale);
      auto sized = std::make_shared<Sprite>(*base);
      // Dividing by the scale makes the flag larger as well as more finely drawn, so the scale
      // must not be zero.
      sized->pixelsPerUnit = base->pixelsPerUnit / scale;
      flag = sized;
    }
    return flag;
  };
}

ScreenObject& group(const std::string& name, ScreenObject& parent, Vec2 anchored, Vec2 size) {
  ScreenObject& o = ScreenObject::create(name, &parent);
  o.addRect().size = size;
  o.setAnchoredPosition(anchored);
  return o;
}

}  // namespace rps::kit
