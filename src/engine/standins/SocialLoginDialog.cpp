#include "engine/standins/SocialLoginDialog.h"

#include <algorithm>

#include "engine/standins/StandInWidgets.h"
#include "platform/Assets.h"
#include "platform/Display.h"

namespace rps {
namespace {

using standin::label;
using standin::picture;

// Long greetings get a smaller caption so they stay inside the button's face.
float captionSize(const std::string& caption) {
  // Counts bytes, so letters outside ASCII weigh more than one. "Continue as " takes 12, which
  // leaves names of up to 8 bytes at size 30, up to 14 at 24 and longer ones at 20.
  return caption.size() <= 20 ? 30.0f : caption.size() <= 26 ? 24.0f : 20.0f;
}

}  // namespace

std::string SocialLoginDialog::firstName(const std::string& fullName) {
  // Leading spaces are skipped, and a name of nothing but spaces gives an empty result. For "  ab
  // cd", start is 2 and end is 4, so "ab" is returned.
  auto start = fullName.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  auto end = fullName.find(' ', start);
  return fullName.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void SocialLoginDialog::open(const Content& content, std::function<void()> onContinue, std::function<void()> onCancel) {
  ScreenObject& root = root_.open("SocialLoginDialog", kLayer);
  open_ = true;

  // A plain dim: stretched, it covers screens of every shape.
  picture("socialLoginBackdrop", root, "art/panels/backdrop", {0, 0}, {600, 1240}).rect()->stretch = true;
  ScreenObject& card = picture("socialLoginCard", root, "art/panels/profile", {0, 20}, {480, 560});
  card.image()->catchesPointer = true;
  standin::fitToWidth(card);
  const bool tr = content.turkish;

  // The card's title plate is centred 41 units below its top edge.
  label("socialLoginTitle", card, tr ? "Giriş yap" : "Sign in", {0, 239}, {300, 50}, 40, FontFace::Headline, false);

  ScreenObject& window = ScreenObject::create("socialLoginPicture", &card);
  window.addRect().size = {92, 92};
  window.setAnchoredPosition({0, 125});
  if (content.picture) {
    window.addImage(makeSprite(content.picture, {0, 0, 128, 128}, 0, 0)).catchesPointer = false;
  }
  picture("socialLoginFrame", card, "art/menu/header_picture_frame", {0, 125}, {110, 110}).image()->catchesPointer =
      false;

  label("socialLoginName", card, content.fullName, {0, 45}, {440, 40}, 28, FontFace::Body, true);
  label("socialLoginNote1", card, tr ? "Oyun adını, profil resmini," : "The game will receive your name,", {0, -2},
        {440, 30}, 20, FontFace::Body, true);
  label("socialLoginNote2", card, tr ? "cinsiyetini ve e-postanı alacak." : "profile picture, gender and email.",
        {0, -28}, {440, 30}, 20, FontFace::Body, true);

  std::string first = firstName(content.fullName);
  std::string greeting =
      first.empty() ? (tr ? "Devam et" : "Continue") : (tr ? first + " olarak devam et" : "Continue as " + first);
  ScreenObject& go = picture("socialLoginContinue", card, "art/signin/btn_login_facebook", {0, -110}, {420, 100});
  go.addButton(std::move(onContinue));
  // The caption's room lies right of the icon, its middle 42 units right of the button's.
  label("caption", go, greeting, {42, 8}, {305, 50}, captionSize(greeting), FontFace::Headline, false);

  ScreenObject& cancel = picture("socialLoginCancel", card, "art/panels/btn_cancel", {0, -205}, {220, 80});
  cancel.addButton(std::move(onCancel));
  label("caption", cancel, tr ? "İptal" : "Cancel", {0, 8}, {200, 50}, 30, FontFace::Headline, false);
}

void SocialLoginDialog::close() {
  root_.close();
  open_ = false;
}

}  // namespace rps
