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

}  // namespace

void AdOverlay::open(bool rewarded, Answers answers) {
  ScreenObject& root = root_.open("AdvertOverlay", kLayer);

  // A plain dim: stretched, it covers screens of every shape.
  picture("adBackdrop", root, "art/panels/backdrop", {0, 0}, {600, 1240}).rect()->stretch = true;
  ScreenObject& card = picture("adCard", root, "art/panels/profile", {0, 20}, {480, 560});
  standin::fitToWidth(card);
  // The card's title plate is centred 41 units below its top edge.
  speak(label("adTitle", card, "", {0, 239}, {300, 50}, 40, FontFace::Headline, false), "Advert", "Reklam");
  const char* logo = Display::turkishTexts() ? "art/signin/logo_tr" : "art/signin/logo";
  picture("adCreative", card, logo, {0, 78}, {390, 240}).image()->catchesPointer = false;

  ScreenObject& closeButton = picture("adClose", card, "art/panels/btn_close", {222, 262}, {72, 72});
  closeButton.addButton(std::move(answers.close));

  if (rewarded) {
    speak(label("adNote", card, "", {0, -82}, {440, 30}, 20, FontFace::Body, true), "Watch to the end for a reward",
          "Ödül için sonuna kadar izle");
    ScreenObject& claim = picture("adClaimReward", card, "art/panels/btn_rewarded_ad", {0, -172}, {400, 100});
    claim.addButton(std::move(answers.claimReward));
    // The caption's room lies right of the icon, its middle 42 units right of the button's.
    speak(label("caption", claim, "", {42, 8}, {285, 50}, 30, FontFace::Headline, false), "Claim reward", "Ödülü al");
  } else {
    ScreenObject& box = picture("adNoteBox", card, "art/panels/content_box", {0, -150}, {400, 120});
    box.image()->catchesPointer = false;
    speak(label("adNote", box, "", {0, 0}, {376, 30}, 20, FontFace::Body, true), "Close it to go on playing",
          "Oyuna dönmek için kapat");
  }
}

void AdOverlay::close() { root_.close(); }

bool AdOverlay::isOpen() const { return root_.isOpen(); }

}  // namespace rps
