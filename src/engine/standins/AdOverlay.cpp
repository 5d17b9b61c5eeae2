#include "engine/standins/AdOverlay.h"

#include <string>

#include "platform/Assets.h"
#include "platform/Display.h"

namespace rps {
namespace {

constexpr unsigned kInk = 0x17324D;

// Layout units are SVG units: 1000 of them are the view's height.
ScreenObject& canvas(const std::string& name) {
  ScreenObject& c = ScreenObject::create(name);
  c.sortingLayer = AdOverlay::kLayer;
  float height = 2 * Display::orthographicSize();
  float width = height * static_cast<float>(Display::pixelWidth()) / static_cast<float>(Display::pixelHeight());
  c.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {width * 100, height * 100}, false});
  c.setLocalScale({0.01f, 0.01f, 1});
  return c;
}

ScreenObject& picture(const std::string& name, ScreenObject& parent, const std::string& art, Vec2 at, Vec2 size) {
  ScreenObject& o = ScreenObject::create(name, &parent);
  Vec2 own = assets::svgSize(art);
  o.addImage(assets::sprite(art, own.x > 0 ? size.x / own.x : 1.0f));
  o.rect()->size = size;
  o.setAnchoredPosition(at);
  return o;
}

ScreenObject& label(const std::string& name, ScreenObject& parent, const std::string& text, Vec2 at, Vec2 size,
                    float fontSize, FontFace font, bool onCream) {
  ScreenObject& o = ScreenObject::create(name, &parent);
  TextPart& t = o.addText(text);
  t.size = fontSize;
  t.font = font;
  if (onCream) {
    t.color = Color::rgb(kInk);
    t.outline = 0;
  } else {
    t.outline = 3;
  }
  o.rect()->size = size;
  o.setAnchoredPosition(at);
  return o;
}

}  // namespace

void AdOverlay::open(bool rewarded, Answers answers) {
  close();
  ScreenObject& root = canvas("AdvertOverlay");
  root.keepAcrossScreens();
  root_ = root.ref();

  picture("adBackdrop", root, "art/panels/backdrop", {0, 0}, {600, 1240});
  ScreenObject& card = picture("adCard", root, "art/panels/profile", {0, 20}, {480, 560});
  // The card's title plate is centred 41 units below its top edge.
  label("adTitle", card, "Advert", {0, 239}, {300, 50}, 40, FontFace::Headline, false);
  picture("adCreative", card, "art/signin/logo", {0, 78}, {390, 240}).image()->catchesPointer = false;

  ScreenObject& closeButton = picture("adClose", card, "art/panels/btn_close", {222, 262}, {72, 72});
  closeButton.addButton(std::move(answers.close));

  if (rewarded) {
    label("adNote", card, "Watch to the end for a reward", {0, -82}, {440, 30}, 20, FontFace::Body, true);
    ScreenObject& claim = picture("adClaimReward", card, "art/panels/btn_rewarded_ad", {0, -172}, {400, 100});
    claim.addButton(std::move(answers.claimReward));
    // The caption's room lies right of the icon, its middle 42 units right of the button's.
    label("caption", claim, "Claim reward", {42, 8}, {285, 50}, 30, FontFace::Headline, false);
  } else {
    ScreenObject& box = picture("adNoteBox", card, "art/panels/content_box", {0, -150}, {400, 120});
    box.image()->catchesPointer = false;
    label("adNote", box, "Close it to go on playing", {0, 0}, {376, 30}, 20, FontFace::Body, true);
  }
}

void AdOverlay::close() {
  if (auto root = root_.lock()) root->destroy();
  root_.reset();
}

bool AdOverlay::isOpen() const {
  auto root = root_.lock();
  return root && !root->destroyed();
}

}  // namespace rps
