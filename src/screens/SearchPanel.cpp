#include "screens/SearchPanel.h"

#include <algorithm>
#include <string>

#include "matchmaking/ColumnFade.h"
#include "matchmaking/FindOpponent.h"
#include "menu/ButtonEvents.h"
#include "platform/Assets.h"
#include "presentation/MouseDown.h"
#include "screens/ScreenKit.h"
#include "signin/LoadingSpinner.h"
#include "signin/LoginCaption.h"

namespace rps::screens {
namespace {

// Layers inside the panel, back to front: the panel and the column's pictures, the band that
// hides pictures rising out of the window, the window's frame, everything else.
constexpr int kPanelLayer = kit::kOverlayLayer;
constexpr int kBandLayer = kPanelLayer + 1;
constexpr int kColumnFrameLayer = kPanelLayer + 2;
constexpr int kContentLayer = kPanelLayer + 3;
constexpr int kPictureFrameLayer = kPanelLayer + 4;

// The content box's picture (520 x 760) is drawn at this scale, or smaller where a narrow
// screen needs it to keep the safe side margins.
constexpr float kBoxScale = 0.95f;
constexpr float kSideMargin = 24;
// Flags are drawn at this part of their own 120 x 80 size.
constexpr float kFlagScale = 0.7f;

// Candidate pictures: 86 units, in a frame of 98, placed 100 apart in the column.
constexpr float kCandidatePicture = 86;
constexpr float kCandidateFrame = 98;
// The column's window (the hole of its 140 x 420 frame) and where its first picture sits:
// 50 below the window's top, so its neighbour above lies just outside the window and a picture
// that rises past 105 above it has left the window.
constexpr Vec2 kColumnWindow{110, 390};
constexpr float kColumnOriginBelowTop = 50;

// A position given in the box picture's own units (x from the left, y from the top).
Vec2 inBox(float x, float y) { return {x - 260, 380 - y}; }

SpriteRef flatColour(unsigned rgb) {
  const unsigned pixel = (rgb << 8) | 0xFFu;
  const unsigned pixels[4] = {pixel, pixel, pixel, pixel};
  return makeSprite(assets::texture(2, 2, pixels, false), {0, 0, 2, 2}, 0.5f, 0.5f);
}

ScreenObject& titledLabel(const std::string& name, ScreenObject& parent, Vec2 at, Vec2 size, float fontSize,
                          const std::string& english, const std::string& turkish) {
  ScreenObject& label = kit::label(name, parent, english, at, size, fontSize, FontFace::Headline);
  label.addComponent<LoginCaption>(english, turkish);
  return label;
}

// The player's picture in its frame: frame -> window -> picture.
ScreenObject& playerPicture(ScreenObject& box) {
  ScreenObject& frame = kit::image("mePictureFrame", box, "art/panels/template_frame", inBox(110, 190), {132, 132});
  frame.sortingLayer = kPictureFrameLayer;
  frame.image()->catchesPointer = false;
  ScreenObject& window = kit::group("window", frame, {0, 0}, {116, 116});
  window.sortingLayer = kContentLayer;
  ScreenObject& picture = ScreenObject::create("meImage", &window);
  picture.addImage().catchesPointer = false;
  picture.rect()->stretch = true;
  return picture;
}

// The template of one candidate picture: the portrait with its frame on top, invisible until
// the column's window fades it in.
ScreenObject& candidateTemplate(ScreenObject& box) {
  ScreenObject& picture = kit::image("opImage", box, "", {0, 0}, {kCandidatePicture, kCandidatePicture});
  picture.image()->catchesPointer = false;
  picture.image()->color.a = 0;
  ScreenObject& frame =
      kit::image("frame", picture, "art/panels/template_frame", {0, 0}, {kCandidateFrame, kCandidateFrame});
  frame.image()->catchesPointer = false;
  frame.image()->color.a = 0;
  picture.setShown(false);
  return picture;
}

struct Column {
  ScreenObject* holder;
};

// The column of candidates: its window (which fades the pictures), the holder of the pictures,
// the band above the window and the window's frame.
Column column(ScreenObject& box) {
  const Vec2 centre = inBox(110, 510);
  ScreenObject& window = kit::group("columnWindow", box, centre, kColumnWindow);
  // The holder's anchor is the first picture's place: the glide after the choice brings the
  // chosen picture to anchored position 0, so it lands there.
  ScreenObject& holder = kit::group("holder", window, {0, 0}, {kColumnWindow.x, 100});
  holder.rect()->anchor = {0.5f, 1 - kColumnOriginBelowTop / kColumnWindow.y};
  holder.setAnchoredPosition({0, 0});
  auto& fade = window.addComponent<ColumnFade>(ColumnFade::References{.holder = holder});
  fade.pictureHalfHeight = kCandidateFrame / 2;

  // The band lies on the panel's cream, over the frame's width, from the frame's top upwards.
  ScreenObject& band = kit::image("band", box, "", {centre.x, centre.y + 210 + 50}, {140, 100});
  band.image()->sprite = flatColour(0xFFF6E5);
  band.image()->catchesPointer = false;
  band.sortingLayer = kBandLayer;

  ScreenObject& frame = kit::image("columnFrame", box, "art/panels/search_column_frame", centre, {140, 420});
  frame.image()->catchesPointer = false;
  frame.sortingLayer = kColumnFrameLayer;
  return {&holder};
}

ScreenObject& flag(const std::string& name, ScreenObject& box, Vec2 at) {
  ScreenObject& flag = kit::image(name, box, "", at, {120 * kFlagScale, 80 * kFlagScale});
  flag.image()->catchesPointer = false;
  flag.image()->preserveAspect = true;
  return flag;
}

ScreenObject& cancelButton(ScreenObject& box) {
  ScreenObject& button = kit::image("cancelButton", box, "art/panels/btn_cancel", inBox(350, 660), {220, 80});
  button.addComponent<MouseDown>();
  button.addButton([] {
    if (ButtonEvents* events = ButtonEvents::live()) events->stopOpponentSearching();
  });
  titledLabel("caption", button, {0, 8}, {190, 46}, 30, "CANCEL", "İPTAL");
  // While the search can be cancelled a spinner turns where the opponent's name and flag will
  // appear; it goes with the button at the choice.
  ScreenObject& spinner = kit::image("searchingSpinner", button, "art/signin/spinner", {-5, 290}, {64, 64});
  spinner.image()->catchesPointer = false;
  spinner.addComponent<LoadingSpinner>();
  return button;
}

}  // namespace

ScreenObject& buildSearchPanel(ScreenObject& canvas) {
  ScreenObject& panel = kit::image("findOpponentCanvas", canvas, "art/panels/backdrop", {0, 0}, {600, 1240});
  panel.rect()->stretch = true;
  panel.sortingLayer = kPanelLayer;

  // Child 0 keeps taps from reaching the menu below while the backdrop fades in.
  ScreenObject& shield = kit::group("inputShield", panel, {0, 0}, {0, 0});
  shield.rect()->stretch = true;
  shield.addImage().catchesPointer = true;

  // Child 1, the content box, drops in when the panel opens.
  ScreenObject& box = kit::image("contentBox", panel, "art/panels/search", {0, 10}, {520, 760});
  auto fit = [&box] {
    const float across = kit::viewSize().x * 100;
    const float scale = std::min(kBoxScale, (across - 2 * kSideMargin) / 520);
    box.setLocalScale({scale, scale, 1});
  };
  fit();
  kit::refit(box, fit);
  titledLabel("title", box, inBox(260, 41), {320, 46}, 30, "FINDING OPPONENT", "RAKİP ARANIYOR");

  ScreenObject& meImage = playerPicture(box);
  ScreenObject& meNameText = kit::nameLabel("meNameText", box, inBox(345, 150), {290, 44}, 30);
  ScreenObject& meFlag = flag("meFlag", box, inBox(345, 205));

  ScreenObject& emblem = kit::image("vsEmblem", box, "art/versus/emblem", inBox(345, 281), {96, 80});
  emblem.image()->catchesPointer = false;

  Column col = column(box);
  ScreenObject& opImage = candidateTemplate(box);
  ScreenObject& opponentNameText = kit::nameLabel("opponentNameText", box, inBox(345, 342), {290, 44}, 30);
  ScreenObject& opponentFlag = flag("opponentFlag", box, inBox(345, 398));
  ScreenObject& cancel = cancelButton(box);
  // Where the spinner turns, the line that replaces it once the search gives up.
  ScreenObject& noOpponentText =
      titledLabel("noOpponentText", box, inBox(345, 370), {290, 44}, 26, "NO OPPONENT FOUND", "RAKİP BULUNAMADI");
  noOpponentText.setShown(false);

  for (ScreenObject* o : {&meNameText, &opponentNameText, &meFlag, &opponentFlag, &cancel, &noOpponentText, &emblem,
                          box.findChild("title")})
    o->sortingLayer = kContentLayer;

  auto& search = panel.addComponent<FindOpponent>(FindOpponent::References{
      .panel = panel,
      .opImage = opImage,
      .meImage = meImage,
      .meFlag = meFlag,
      .opponentFlag = opponentFlag,
      .holder = *col.holder,
      .meNameText = meNameText,
      .opponentNameText = opponentNameText,
      .flagAtlas = kit::flagAtlas(kFlagScale),
      .cancelButton = cancel,
      .searchingIndicator = *cancel.findChild("searchingSpinner"),
      .noOpponentText = noOpponentText,
      .guestPlayerSpriteAvatar = assets::spriteOfPixels("art/common/guest_avatar", 128, 128),
      .noPhotoSprite = assets::spriteOfPixels("art/common/no_photo", 128, 128),
  });
  search.ySpeed = 4;
  panel.setShown(false);
  return panel;
}

}  // namespace rps::screens
