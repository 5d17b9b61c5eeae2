#include "screens/GameScreen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "match/GameControls.h"
#include "match/HealthBar.h"
#include "match/PauseScreen.h"
#include "match/WinnerScreen.h"
#include "matchmaking/MatchOpponent.h"
#include "menu/KeyShortcut.h"
#include "menu/MenuCaption.h"
#include "menu/PadShortcut.h"
#include "menu/UnsavedProgressWarning.h"
#include "platform/Assets.h"
#include "presentation/MouseDown.h"
#include "presentation/WarningCanvas.h"
#include "screens/Cards.h"
#include "screens/HandFit.h"
#include "screens/ScreenKit.h"
#include "shared/Settings.h"

namespace rps::screens {
namespace {

// The drawn opponent the versus screen handed over for this match and its rematches.
std::optional<DrawnOpponent> handedOpponent() {
  const DrawnOpponent* handed = MatchOpponent::current();
  return handed ? std::optional<DrawnOpponent>(*handed) : std::nullopt;
}

constexpr int kBarLayer = 5;

// The interface is laid out for the portrait screen's width and shown smaller on narrower ones.
float fit() { return std::min(1.0f, kit::viewSize().x * 100 / kit::kPortraitWidth); }

void scaleBy(ScreenObject& o, float factor) { o.setLocalScale({factor, factor, 1}); }

// Shown at the screen's fit, now and whenever the screen changes size; `x` (in the design's
// units, if any) is its anchored place across, which the fit narrows too.
void fitted(ScreenObject& o, std::optional<float> x = std::nullopt) {
  auto place = [&o, x] {
    scaleBy(o, fit());
    if (x) o.setAnchoredPosition({*x * fit(), o.anchoredPosition().y});
  };
  place();
  kit::refit(o, place);
}

// A hand picture of the fitted width and pivot, for an object the match scales by the aspect.
SpriteRef handSprite(const std::string& art, HandFit fit, float aspect) {
  return kit::spriteOfWidth(art, fit.width / aspect, aspect, fit.pivot, 0.5f);
}

using HandPictures = GameControls::HandPictures;

// The three hand pictures, sized for the screen as it is now.
HandPictures handPictures() {
  const float a = kit::aspect();
  // The flash is drawn at twice the screen's aspect (the strike's rule).
  const float crashWidth = assets::svgSize("art/match/crash_1").x / 100 * 2 * a;
  const HandFit hands = handFit(kit::viewSize().x, crashWidth);
  return {handSprite("art/match/hand_rock", hands, a), handSprite("art/match/hand_paper", hands, a),
          handSprite("art/match/hand_scissors", hands, a)};
}

// The health bar of one side: frame (first child, measured by the set-up), track, green mask
// and the time bar. The player's bar empties towards its left end, the opponent's towards its
// right end.
ScreenObject& healthBar(ScreenObject& parent, bool playerSide) {
  const float a = kit::aspect();
  ScreenObject& bar = ScreenObject::create(playerSide ? "p1Healthbar" : "opponentHealthBar", &parent);
  bar.sortingLayer = kBarLayer;
  const std::string side = playerSide ? "p1" : "p2";
  ScreenObject& frame = kit::worldSprite("frame", &bar, "art/match/healthbar_frame_" + side, a, kBarLayer + 1);

  // The track's hole in the frame: x 70..420 (player) or 20..370 (opponent) of 440 units.
  const float trackCentre = playerSide ? 0.25f : -0.25f;
  const float outerEnd = playerSide ? -1.5f : 1.5f;
  const float pivot = playerSide ? 0.0f : 1.0f;
  ScreenObject& track = kit::worldSprite("track", &bar, "art/match/healthbar_track", a, kBarLayer);
  track.setLocalPosition({trackCentre, 0, 0});

  ScreenObject& mask = ScreenObject::create("greenMask", &bar);
  mask.addSprite(assets::sprite("art/match/healthbar_fill", 25 * a, pivot, 0.5f));
  mask.sortingLayer = kBarLayer;
  mask.setLocalPosition({outerEnd, 0, 0});
  mask.setLocalScale({25, 1, 1});

  ScreenObject& timeBar = ScreenObject::create("timeBarHolder", &bar);
  timeBar.setLocalPosition({outerEnd, -0.66f, 0});
  ScreenObject& timeTrack = ScreenObject::create("timeTrack", &timeBar);
  timeTrack.addSprite(assets::sprite("art/match/timebar_track", a, pivot, 0.5f));
  timeTrack.sortingLayer = kBarLayer;
  ScreenObject& timeFill = ScreenObject::create("timeFill", &timeBar);
  timeFill.addSprite(assets::sprite("art/match/timebar_fill", a, pivot, 0.5f));
  timeFill.sortingLayer = kBarLayer;

  bar.addComponent<HealthBar>().greenMask = &mask;
  (void)frame;
  return bar;
}

struct MoveButton {
  const char* tag;
  const char* art;
  Key key;
  const char* keyLabel;
  PadButton padButton;
  const char* padLabel;
};

// One row of three move buttons; the buttons sit under the row's first child.
ScreenObject& moveRow(ScreenObject& canvas, const char* name, float y, PadSeats::Side side,
                      const std::array<MoveButton, 3>& buttons) {
  ScreenObject& holder = kit::group(name, canvas, {0, y}, {440, 140});
  fitted(holder);
  ScreenObject& row = kit::group("row", holder, {0, 0}, {440, 140});
  float x = -150;
  for (const MoveButton& b : buttons) {
    ScreenObject& button = kit::image(b.tag, row, std::string("art/match/") + b.art, {x, 0}, {130, 130});
    button.setTag(b.tag);
    button.addComponent<MouseDown>();
    button.addComponent<KeyShortcut>(b.key);
    ScreenObject& keyLabel = kit::label("key", button, b.keyLabel, {38, -38}, {40, 40}, 24, FontFace::Headline);
    keyLabel.text()->outline = 3;
    // The pad's button shows on the other corner while a pad plays this side.
    ScreenObject& padLabel = kit::label("pad", button, b.padLabel, {-38, -38}, {40, 40}, 24, FontFace::Headline);
    padLabel.text()->outline = 3;
    padLabel.text()->color = Color::rgb(0xFFD166);
    padLabel.setShown(false);
    button.addComponent<PadShortcut>(b.padButton, side, &padLabel);
    x += 150;
  }
  return holder;
}

// A player's picture inside the match's frame, whose window lies under the frame's inner ink
// line with no corner of the square picture beyond its rim. Until a picture arrives, and when
// it cannot be had, it shows the no-photo picture (the match and the result alike).
ScreenObject& framedPicture(ScreenObject& parent, const char* frameName, const char* pictureName, Vec2 at, float side,
                            int layer) {
  const kit::PictureFrame matchFrame{"art/result/picture_frame", 166.0f / 200.0f, true};
  ScreenObject& image = kit::framedPicture(parent, matchFrame, frameName, pictureName, at, side, layer);
  image.image()->sprite = assets::spriteOfPixels("art/common/no_photo", 128, 128);
  return image;
}

// The match's picture of one player, above the bars.
ScreenObject& picture(ScreenObject& canvas, const char* frameName, const char* pictureName, float x) {
  ScreenObject& image = framedPicture(canvas, frameName, pictureName, {x, 258}, 104, kit::kInterfaceLayer);
  fitted(*image.parent()->parent(), x);
  return image;
}

// ---- the overlays ----------------------------------------------------------------------------

constexpr int kPauseLayer = kit::kOverlayLayer;
constexpr int kResultLayer = kit::kOverlayLayer + 10;  // its parts use the next few layers

// A backdrop that covers the whole view on every aspect, beyond its edges by the camera
// shake's reach (the last blow shakes the camera while the result fades in).
Vec2 coverSize() {
  Vec2 view = (kit::viewSize() + Vec2{2, 2} * kit::kShakeReach) * 100.0f;
  return {std::max(600.0f, view.x + 40), std::max(1240.0f, view.y + 40)};
}

// A backdrop that keeps covering the view when the screen changes size.
ScreenObject& covering(ScreenObject& backdrop) {
  kit::refit(backdrop, [&backdrop] { backdrop.setRectSize(coverSize()); });
  return backdrop;
}

// The result's backdrop: deep sea at the top to ink at the bottom, dense enough that the
// finished match behind it stays a hint.
SpriteRef resultBackdrop() {
  const unsigned pixels[2] = {0x17324DE6u, 0x067A8AE0u};  // RGBA, bottom row first
  return makeSprite(assets::texture(1, 2, pixels, true), {0, 0, 1, 2}, 0.5f, 0.5f);
}

ScreenObject& tappable(const char* tag, ScreenObject& parent, const std::string& art, Vec2 at, float size) {
  ScreenObject& button = kit::image(tag, parent, art, at, {size, size});
  button.setTag(tag);
  button.addComponent<MouseDown>();
  return button;
}

// The pause overlay: a backdrop that fades in and catches every press, and the panel (its
// first child) with the title plate and the three buttons in the panel's tray.
ScreenObject& pauseOverlay() {
  ScreenObject& canvas = kit::canvas("PauseCanvas", kPauseLayer);
  ScreenObject& overlay = covering(kit::image("pauseScreen", canvas, "art/pause/backdrop", {0, 0}, coverSize()));
  overlay.addComponent<PauseScreen>();
  // The panel picture is 440 x 480: the title plate's face is centred 55 units below its top,
  // the tray 293 units below it.
  ScreenObject& panel = kit::image("menuHolder", overlay, "art/pause/panel", {0, 0}, {440, 480});
  fitted(panel);
  ScreenObject& title = kit::label("title", panel, "PAUSED", {0, 187}, {300, 56}, 40, FontFace::Headline);
  title.text()->outline = 5;
  title.addComponent<MenuCaption>("PAUSED", "DURAKLATILDI");
  tappable("homeBtn", panel, "art/pause/btn_home", {-124, -55}, 108);
  tappable("resumeBtn", panel, "art/pause/btn_resume", {0, -55}, 124).addComponent<PadShortcut>(PadButton::Start);
  tappable("replayBtn", panel, "art/pause/btn_replay", {124, -55}, 108);
  return overlay;
}

// A speech balloon: the picture as child 0, the text label as child 1. It rests at scale 1.
ScreenObject& balloon(const char* name, ScreenObject& holder, const std::string& art, Vec2 at) {
  ScreenObject& b = kit::group(name, holder, at, {221, 119});
  b.sortingLayer = kResultLayer + 2;
  kit::image("picture", b, art, {0, 0}, {221, 119}).image()->catchesPointer = false;
  // The balloon's body is the picture's upper 100 of 140 units.
  ScreenObject& text = kit::label("text", b, "", {0, 13}, {180, 60}, 30, FontFace::Headline);
  text.text()->color = Color::rgb(0x17324D);
  text.text()->outline = 0;
  return b;
}

constexpr float kHolderY = 30;

// On a taller screen than 9:16, the room the result has above and below its 1000-unit frame
// (in the result's own units); the headline takes half of it, the pictures move down a quarter.
float extraRoom() { return std::max(0.0f, (kit::viewSize().y * 100 / fit() - 1000) / 2); }

// One side of the result against a drawn opponent: picture, crown on the frame's top edge,
// name under it, balloon over it.
struct PlayerSide {
  ScreenObject& holder;
  ScreenObject& picture;
  ScreenObject& crown;
  ScreenObject& name;
  ScreenObject& balloon;
};

PlayerSide playerSide(ScreenObject& overlay, bool me) {
  ScreenObject& holder = kit::group(me ? "meHolder" : "opponentHolder", overlay,
                                    {me ? -135.0f : 135.0f, kHolderY - extraRoom() / 4}, {240, 600});
  ScreenObject& picture =
      framedPicture(holder, "frame", me ? "meImage" : "opponentImage", {0, -125}, 200, kResultLayer);
  ScreenObject& crown = kit::image(me ? "meCrown" : "opponentCrown", holder,
                                   me ? "art/result/crown_me" : "art/result/crown_opponent", {0, -5}, {126, 90});
  crown.sortingLayer = kResultLayer + 2;
  crown.image()->catchesPointer = false;
  ScreenObject& name = kit::nameLabel(me ? "meNameText" : "opponentNameText", holder, {0, -255}, {250, 40}, 28);
  ScreenObject& talk = balloon(me ? "meBalon" : "opponentBalon", holder,
                               me ? "art/result/balloon_left" : "art/result/balloon_right", {me ? 10.0f : -10.0f, 100});
  return {holder, picture, crown, name, talk};
}

// The result overlay. Its first child is the button panel, which the overlay parks below the
// screen and raises to local y 40; the panel's own place in it is chosen so that it then sits
// just above the banner advert.
ScreenObject& resultOverlay(bool twoPlayers) {
  ScreenObject& canvas = kit::canvas("ResultCanvas", kResultLayer);
  canvas.opensSoon();
  // The whole result is drawn at the screen's fit; its backdrop still covers the view.
  ScreenObject& overlay = kit::image("winnerScreen", canvas, "", {0, 0}, coverSize() * (1 / fit()));
  overlay.image()->sprite = resultBackdrop();
  fitted(overlay);
  kit::refit(overlay, [&overlay] { overlay.setRectSize(coverSize() * (1 / fit())); });

  ScreenObject& holder = kit::group("menuHolder", overlay, {0, 40}, {kit::kPortraitWidth, 1000});
  holder.sortingLayer = kResultLayer + 3;
  // Once raised, the panel's lower edge keeps 60 units above the view's bottom edge (the
  // banner's place) on every screen, -363 on a 9:16 screen, and again when the screen changes
  // size.
  constexpr float kPanelHeight = 153;
  auto panelY = [] { return (-kit::viewSize().y * 50 + 60) / fit() + kPanelHeight / 2 - 40; };
  ScreenObject& panel = kit::image("panel", holder, "art/result/panel", {0, panelY()}, {432, kPanelHeight});
  ScreenObject& replayBtn = tappable("replayBtn", holder, "art/pause/btn_replay", {-80, panelY() + 4}, 112);
  ScreenObject& homeBtn = tappable("homeBtn", holder, "art/pause/btn_home", {80, panelY() + 4}, 112);
  kit::refit(panel, [&panel, &replayBtn, &homeBtn, panelY] {
    panel.setAnchoredPosition({0, panelY()});
    replayBtn.setAnchoredPosition({-80, panelY() + 4});
    homeBtn.setAnchoredPosition({80, panelY() + 4});
  });

  // Sun rays behind the winner: the winner picture in the two-player match, the player's
  // picture against a drawn opponent.
  const float lower = extraRoom() / 4;
  Vec2 sunAt = twoPlayers ? Vec2{0, -10 - lower} : Vec2{-135, kHolderY - 125 - lower};
  ScreenObject& sunray = kit::image("sunray", overlay, "art/result/sunrays", sunAt,
                                    {twoPlayers ? 760.0f : 600.0f, twoPlayers ? 760.0f : 600.0f});
  sunray.image()->catchesPointer = false;

  ScreenObject& winnerIsImage =
      kit::label("winnerIsImage", overlay, "THE WINNER IS", {0, 215 - lower}, {460, 56}, 40, FontFace::Headline);
  winnerIsImage.text()->outline = 5;
  winnerIsImage.addComponent<MenuCaption>("THE WINNER IS", "KAZANAN");
  // Shown at half scale: 350 units on the screen.
  ScreenObject& winnerImage = kit::image("winnerImage", overlay, "", {0, -10 - lower}, {700, 700});
  winnerImage.image()->catchesPointer = false;
  const SpriteRef winnerCpu = kit::sprite("art/result/winner_cpu", 350.0f / 420.0f);
  const SpriteRef winnerP1 = kit::sprite("art/result/winner_p1", 350.0f / 420.0f);
  const SpriteRef winnerP2 = kit::sprite("art/result/winner_p2", 350.0f / 420.0f);

  // The headline takes its picture's own size (540 x 150) and is shown a little smaller, to
  // stay inside the side margins.
  constexpr float kHeadlineScale = 0.92f;
  const float headlineY = (twoPlayers ? 365.0f : 335.0f) + extraRoom() / 2;
  ScreenObject& victory = kit::image("victory", overlay, "", {0, headlineY}, {540, 150});
  victory.setLocalScale({kHeadlineScale, kHeadlineScale, 1});
  victory.image()->catchesPointer = false;
  const SpriteRef victoryImg = kit::sprite("art/result/headline_victory", kHeadlineScale);
  const SpriteRef youLose = kit::sprite("art/result/headline_lose", kHeadlineScale);
  // Which headline and winner the result shows is known only as it opens: all are made ahead, so
  // that its first frame only draws the ones it shows.
  for (const SpriteRef& later : {victoryImg, youLose, winnerP1, winnerP2}) assets::makeAhead(later);

  const PlayerSide me = playerSide(overlay, true);
  const PlayerSide opponent = playerSide(overlay, false);
  // What the match paid or cost, between the headline and the balloons: the coin, then the sum.
  ScreenObject& change =
      kit::label("coinChange", overlay, "", {24, 226 + extraRoom() / 4}, {160, 60}, 46, FontFace::Headline);
  change.setTag("coinChange");
  change.text()->outline = 5;
  change.text()->align = TextAlign::Left;
  kit::image("coin", change, "art/menu/coin", {-120, 2}, {56, 56}).image()->catchesPointer = false;
  change.setShown(false);

  auto& screen = overlay.addComponent<WinnerScreen>(WinnerScreen::References{
      .sunray = sunray,
      .winnerImage = winnerImage,
      .winnerIsImage = winnerIsImage,
      .winnerCpu = winnerCpu,
      .winnerP1 = winnerP1,
      .winnerP2 = winnerP2,
      .victory = victory,
      .victoryImg = victoryImg,
      .youLose = youLose,
      .meImage = me.picture,
      .opponentImage = opponent.picture,
      .meNameText = me.name,
      .opponentNameText = opponent.name,
      .meCrown = me.crown,
      .opponentCrown = opponent.crown,
      .meHolder = me.holder,
      .opponentHolder = opponent.holder,
      .meBalon = me.balloon,
      .opponentBalon = opponent.balloon,
      .replayBtn = replayBtn,
      .homeBtn = homeBtn,
      .coinChange = change,
      .guestPlayerSpriteAvatar = assets::spriteOfPixels("art/common/guest_avatar", 128, 128),
      .noPhotoSprite = assets::spriteOfPixels("art/common/no_photo", 128, 128),
  });
  screen.sunRotationSpeed = 18;
  screen.opponent = handedOpponent();
  return overlay;
}

// The match screen's warning pop-up (the rematch's too-few-coins warning), built as the
// menu's: a backdrop that fades in, and the warning panel as the second child, which drops in.
ScreenObject& warningPopup() {
  ScreenObject& root = kit::canvas("warningCanvas", kit::kPopupLayer);
  ScreenObject& backdrop = covering(kit::image("panel", root, "art/panels/backdrop", {0, 0}, coverSize()));
  ScreenObject& content = kit::image("content", root, "art/panels/warning", {0, 0}, {440, 200});
  fitted(content);
  kit::label("title", content, "WARNING", {0, 66}, {260, 44}, 30, FontFace::Headline)
      .addComponent<MenuCaption>("WARNING", "UYARI");
  ScreenObject& text = kit::label("wt", content, "", {0, -12}, {390, 80}, 40, FontFace::Headline);
  auto& warning = root.addComponent<WarningCanvas>(WarningCanvas::References{.panel = backdrop, .wt = text});
  kit::watchForCoinsButton(content, warning);
  root.setShown(false);
  return root;
}

// Against a drawn opponent the back key asks whether the player gives up the match. The card
// answers to the match controller `root` carries, added once every part it works on is there.
ScreenObject& giveUpCard(ScreenObject& root) {
  QuestionCard& card =
      kit::questionCard("giveUpCard", kit::kPopupLayer - 10, {"GIVE UP?", "PES Mİ?"},
                        {"The match counts as a loss.", "Maç yenilgi sayılır."},
                        kit::actionOn(root, &GameControls::GiveUp), kit::actionOn(root, &GameControls::KeepPlaying));
  return card.object();
}

}  // namespace

void assembleGameScreen() {
  kit::addServices();
  kit::background();
  const float a = kit::aspect();

  ScreenObject& root = ScreenObject::create("GameRoot");
  root.sortingLayer = kBarLayer;

  ScreenObject& p1Sprite = kit::worldSprite("p1Sprite", &root, "art/match/badge_p1", 0.3f * a, kBarLayer);
  ScreenObject& p2Sprite = kit::worldSprite("p2Sprite", &root, "art/match/badge_p2", 0.3f * a, kBarLayer);
  ScreenObject& cpuSprite = kit::worldSprite("cpuSprite", &root, "art/match/badge_cpu", 0.3f * a, kBarLayer);
  p1Sprite.setLocalPosition({-0.72f, 0, 0});
  p2Sprite.setLocalPosition({0.72f, 0, 0});
  cpuSprite.setLocalPosition({0.72f, 0, 0});

  const HandPictures pictures = handPictures();
  ScreenObject& leftHand = ScreenObject::create("leftHand");
  leftHand.addSprite(pictures.fist);
  leftHand.sortingLayer = kit::kHandsLayer;
  ScreenObject& rightHand = ScreenObject::create("righthand");
  rightHand.addSprite(pictures.fist).flipX = true;
  rightHand.sortingLayer = kit::kHandsLayer;

  ScreenObject& crashImage = kit::worldSprite("crashImage", nullptr, "art/match/crash_1", 2 * a, kit::kFlashLayer);
  crashImage.setLocalScale({0, 0, 0});
  std::vector<SpriteRef> crashSprites;
  for (const char* crash : {"art/match/crash_1", "art/match/crash_2", "art/match/crash_3"})
    crashSprites.push_back(assets::sprite(crash, 2 * a));
  // A round's end shows the other moves' hands and a blow's flash: made ahead, so that the
  // frames that first show them only draw them.
  for (const SpriteRef& later : {pictures.paper, pictures.scissors}) assets::makeAhead(later);
  for (const SpriteRef& flash : crashSprites) assets::makeAhead(flash);

  ScreenObject& ui = kit::canvas("Canvas", kit::kInterfaceLayer);
  ScreenObject& p1KeyButtons = moveRow(ui, "p1KeyButtons", -385, PadSeats::Side::PlayerOne,
                                       {{{"p1Rock", "move_p1_rock", Key::A, "A", PadButton::X, "X"},
                                         {"p1Paper", "move_p1_paper", Key::S, "S", PadButton::Y, "Y"},
                                         {"p1Scissors", "move_p1_scissors", Key::D, "D", PadButton::A, "A"}}});
  ScreenObject& opponentKeyButtons = moveRow(ui, "opponentKeyButtons", -228, PadSeats::Side::PlayerTwo,
                                             {{{"opRock", "move_p2_rock", Key::J, "J", PadButton::X, "X"},
                                               {"opPaper", "move_p2_paper", Key::K, "K", PadButton::Y, "Y"},
                                               {"opScissors", "move_p2_scissors", Key::L, "L", PadButton::A, "A"}}});
  ScreenObject& meImage = picture(ui, "mePictureFrame", "meImage", -200);
  ScreenObject& opponentImage = picture(ui, "opponentPictureFrame", "opponentImage", 200);
  ScreenObject& meNameText = kit::nameLabel("meNameText", ui, {-140, 196}, {200, 34}, 26);
  ScreenObject& opponentNameText = kit::nameLabel("opponentNameText", ui, {140, 196}, {200, 34}, 26);
  fitted(meNameText, -140);
  fitted(opponentNameText, 140);
  const SpriteRef guest = assets::spriteOfPixels("art/common/guest_avatar", 128, 128);
  const SpriteRef noPhoto = assets::spriteOfPixels("art/common/no_photo", 128, 128);

  ScreenObject& pause = kit::image("pauseButton", ui, "art/match/pause_button", {0, 440}, {80, 80});
  pause.setTag("pauseButton");
  pause.addComponent<MouseDown>();
  pause.addComponent<PadShortcut>(PadButton::Start);

  ScreenObject& pauseScreen = pauseOverlay();
  ScreenObject& winnerScreen = resultOverlay(Settings::gameMode == GameMode::TwoPlayers);
  ScreenObject& warningCanvas = warningPopup();
  ScreenObject& giveUp = giveUpCard(root);
  ScreenObject::create("unsavedProgressWarning")
      .addComponent<UnsavedProgressWarning>(UnsavedProgressWarning::References{.warningCanvas = warningCanvas});

  auto& controls = root.addComponent<GameControls>(GameControls::References{
      .p1HealthBarPrefab = [](ScreenObject& parent) -> ScreenObject& { return healthBar(parent, true); },
      .opponentHealthBarPrefab = [](ScreenObject& parent) -> ScreenObject& { return healthBar(parent, false); },
      .p1Sprite = p1Sprite,
      .p2Sprite = p2Sprite,
      .cpuSprite = cpuSprite,
      .leftHand = leftHand,
      .rightHand = rightHand,
      .p1KeyButtons = p1KeyButtons,
      .opponentKeyButtons = opponentKeyButtons,
      .kagit = pictures.paper,
      .makas = pictures.scissors,
      .remakeHandPictures = handPictures,
      .crashImage = crashImage,
      .crashSprites = crashSprites,
      .pauseScreen = pauseScreen,
      .winnerScreen = winnerScreen,
      .pauseButton = pause,
      .meImage = meImage,
      .opponentImage = opponentImage,
      .guestPlayerSpriteAvatar = guest,
      .noPhotoSprite = noPhoto,
      .warningCanvas = warningCanvas,
      .meNameText = meNameText,
      .opponentNameText = opponentNameText,
      .giveUpCard = giveUp,
  });
  controls.opponent = handedOpponent();
}

}  // namespace rps::screens
