/*
 * Puts up a full-screen advert card whose buttons hand the player's choice back through the
 * caller's answers. Both kinds share the backdrop, card, title, picture and close button; a
 * rewarded advert adds a claim button, a plain one a note box. Everything hangs under one root, so
 * a single close() removes either kind.
 */
#include "engine/standins/AdOverlay.h"

#include <string>

#include "engine/standins/StandInWidgets.h"
#include "platform/Assets.h"
#include "platform/Display.h"

namespace rps {
namespace {

using standin::label;
using standin::picture;

}  // namespace

void AdOverlay::open(bool rewarded, Answers answers) {
  ScreenObject& root = root_.open("AdvertOverlay", kLayer);

  picture("adBackdrop", root, "art/panels/backdrop", {0, 0}, {600, 1240});
  ScreenObject& card = picture("adCard", root, "art/panels/profile", {0, 20}, {480, 560});
  standin::fitToWidth(card, root);
  // The card's title plate is centred 41 units below its top edge.
  label("adTitle", card, "Advert", {0, 239}, {300, 50}, 40, FontFace::Headline, false);
  // The picture is decoration, so it is kept from catching the pointer.
  picture("adCreative", card, "art/signin/logo", {0, 78}, {390, 240}).image()->catchesPointer = false;

  // The card reaches 240 units right and 280 up from its middle. A button 72 wide centred at (222,
  // 262) therefore sticks out 18 units past both edges.
  ScreenObject& closeButton = picture("adClose", card, "art/panels/btn_close", {222, 262}, {72, 72});
  // Pressing it runs the caller's answer; nothing in this method closes the overlay, so the answer
  // has to see to that.
  closeButton.addButton(std::move(answers.close));

  // The claimReward answer is used only in this branch; for a plain advert it is never attached to
  // a button.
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

void AdOverlay::close() { root_.close(); }

bool AdOverlay::isOpen() const { return root_.isOpen(); }

}  // namespace rps
