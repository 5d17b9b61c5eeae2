#include "engine/standins/AdOverlay.h"

#include <string>

#include "engine/standins/StandInWidgets.h"
#include "platform/Assets.h"
#include "platform/Display.h"

namespace rps {
namespace {

using standin::label;
using standin::picture;
using standin::speak;

// The overlay's pictures and their sizes in layout units.
struct Art {
  const char* name;
  Vec2 size;
};
// A plain dim: stretched, it covers screens of every shape.
constexpr Art kBackdrop{"art/panels/backdrop", {600, 1240}};
constexpr Art kCard{"art/panels/profile", {480, 560}};
constexpr Vec2 kCreativeSize{390, 240};
constexpr Art kClose{"art/panels/btn_close", {72, 72}};
constexpr Art kClaim{"art/panels/btn_rewarded_ad", {400, 100}};
constexpr Art kNoteBox{"art/panels/content_box", {400, 120}};

Art creative() { return {Display::turkishTexts() ? "art/signin/logo_tr" : "art/signin/logo", kCreativeSize}; }

ScreenObject& picture(const std::string& name, ScreenObject& parent, const Art& art, Vec2 at) {
  return picture(name, parent, art.name, at, art.size);
}

}  // namespace

void AdOverlay::open(bool rewarded, Answers answers) {
  ready_.clear();
  ScreenObject& root = root_.open("AdvertOverlay", kLayer);

  picture("adBackdrop", root, kBackdrop, {0, 0}).rect()->stretch = true;
  ScreenObject& card = picture("adCard", root, kCard, {0, 20});
  standin::fitToWidth(card);
  // The card's title plate is centred 41 units below its top edge.
  speak(label("adTitle", card, "", {0, 239}, {300, 50}, 40, FontFace::Headline, false), "Advert", "Reklam");
  picture("adCreative", card, creative(), {0, 78}).image()->catchesPointer = false;

  ScreenObject& closeButton = picture("adClose", card, kClose, {222, 262});
  closeButton.addButton(std::move(answers.close));

  if (rewarded) {
    speak(label("adNote", card, "", {0, -82}, {440, 30}, 20, FontFace::Body, true), "Watch to the end for a reward",
          "Ödül için sonuna kadar izle");
    ScreenObject& claim = picture("adClaimReward", card, kClaim, {0, -172});
    claim.addButton(std::move(answers.claimReward));
    // The caption's room lies right of the icon, its middle 42 units right of the button's.
    speak(label("caption", claim, "", {42, 8}, {285, 50}, 30, FontFace::Headline, false), "Claim reward", "Ödülü al");
  } else {
    ScreenObject& box = picture("adNoteBox", card, kNoteBox, {0, -150});
    box.image()->catchesPointer = false;
    speak(label("adNote", box, "", {0, 0}, {376, 30}, 20, FontFace::Body, true), "Close it to go on playing",
          "Oyuna dönmek için kapat");
  }
}

void AdOverlay::keepReady(bool interstitial, bool rewarded) {
  std::vector<Art> arts;
  if (interstitial || rewarded) arts = {kBackdrop, kCard, creative(), kClose};
  if (interstitial) arts.push_back(kNoteBox);
  if (rewarded) arts.push_back(kClaim);
  std::vector<SpriteRef> sprites;
  sprites.reserve(arts.size());
  for (const Art& art : arts) sprites.push_back(standin::pictureSprite(art.name, art.size));
  if (sprites == ready_) return;
  ready_ = std::move(sprites);
  for (const SpriteRef& sprite : ready_) assets::makeAhead(sprite);
}

void AdOverlay::close() { root_.close(); }

bool AdOverlay::isOpen() const { return root_.isOpen(); }

}  // namespace rps
