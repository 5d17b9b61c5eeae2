#include "screens/GameScreen.h"

#include <array>
#include <string>

#include "match/GameControls.h"
#include "match/HealthBar.h"
#include "match/WinnerScreen.h"
#include "menu/KeyShortcut.h"
#include "menu/MouseDown.h"
#include "platform/Assets.h"
#include "screens/ScreenKit.h"

namespace rps::screens {
namespace {

constexpr int kBarLayer = 5;

// The hands: a forearm with the hand at its tip, turning about a point along the forearm, so a
// shake swings the hand from the elbow. Sized so that the fists nearly meet in the idle motion
// and pull back for the shake.
constexpr float kHandWorldWidth = 3.8f;  // at a 9:16 screen's scale
constexpr float kHandPivot = 0.38f;      // from the sleeve's end

SpriteRef handSprite(const std::string& art, float aspect) {
  Vec2 own = assets::svgSize(art);
  float factor = kHandWorldWidth / (own.x / 100.0f * aspect);
  auto base = assets::sprite(art, aspect * factor, kHandPivot, 0.5f);
  auto sized = std::make_shared<Sprite>(*base);
  sized->pixelsPerUnit = base->pixelsPerUnit / factor;
  return sized;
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
};

// One row of three move buttons; the buttons sit under the row's first child.
ScreenObject& moveRow(ScreenObject& canvas, const char* name, float y, const std::array<MoveButton, 3>& buttons) {
  ScreenObject& holder = kit::group(name, canvas, {0, y}, {440, 140});
  ScreenObject& row = kit::group("row", holder, {0, 0}, {440, 140});
  float x = -150;
  for (const MoveButton& b : buttons) {
    ScreenObject& button = kit::image(b.tag, row, std::string("art/match/") + b.art, {x, 0}, {130, 130});
    button.setTag(b.tag);
    button.addComponent<MouseDown>();
    button.addComponent<KeyShortcut>(b.key);
    ScreenObject& keyLabel = kit::label("key", button, b.keyLabel, {38, -38}, {40, 40}, 24, FontFace::Headline);
    keyLabel.text()->outline = 3;
    x += 150;
  }
  return holder;
}

// A player's picture inside its frame: frame -> window -> picture, so the frame is the
// object two levels above the picture.
ScreenObject& picture(ScreenObject& canvas, const char* frameName, const char* pictureName, float x) {
  ScreenObject& frame = kit::image(frameName, canvas, "art/result/picture_frame", {x, 258}, {104, 104});
  frame.sortingLayer = kit::kInterfaceLayer + 1;
  ScreenObject& window = kit::group("window", frame, {0, 0}, {86, 86});
  window.sortingLayer = kit::kInterfaceLayer;
  ScreenObject& image = ScreenObject::create(pictureName, &window);
  image.addImage().catchesPointer = false;
  image.rect()->stretch = true;
  return image;
}

}  // namespace

void assembleGameScreen() {
  kit::addServices();
  kit::background();
  const float a = kit::aspect();

  ScreenObject& root = ScreenObject::create("GameRoot");
  root.sortingLayer = kBarLayer;
  auto& controls = root.addComponent<GameControls>();

  controls.p1Sprite = &kit::worldSprite("p1Sprite", &root, "art/match/badge_p1", 0.3f * a, kBarLayer);
  controls.p2Sprite = &kit::worldSprite("p2Sprite", &root, "art/match/badge_p2", 0.3f * a, kBarLayer);
  controls.cpuSprite = &kit::worldSprite("cpuSprite", &root, "art/match/badge_cpu", 0.3f * a, kBarLayer);
  controls.p1Sprite->setLocalPosition({-0.72f, 0, 0});
  controls.p2Sprite->setLocalPosition({0.72f, 0, 0});
  controls.cpuSprite->setLocalPosition({0.72f, 0, 0});
  controls.p1HealthBarPrefab = [](ScreenObject& parent) -> ScreenObject& { return healthBar(parent, true); };
  controls.opponentHealthBarPrefab = [](ScreenObject& parent) -> ScreenObject& { return healthBar(parent, false); };

  SpriteRef fist = handSprite("art/match/hand_rock", a);
  controls.leftHand = &ScreenObject::create("leftHand");
  controls.leftHand->addSprite(fist);
  controls.leftHand->sortingLayer = kit::kHandsLayer;
  controls.rightHand = &ScreenObject::create("righthand");
  controls.rightHand->addSprite(fist).flipX = true;
  controls.rightHand->sortingLayer = kit::kHandsLayer;
  controls.kagit = handSprite("art/match/hand_paper", a);
  controls.makas = handSprite("art/match/hand_scissors", a);

  controls.crashImage = &kit::worldSprite("crashImage", nullptr, "art/match/crash_1", 2 * a, kit::kFlashLayer);
  controls.crashImage->setLocalScale({0, 0, 0});
  for (const char* crash : {"art/match/crash_1", "art/match/crash_2", "art/match/crash_3"})
    controls.crashSprites.push_back(assets::sprite(crash, 2 * a));

  ScreenObject& ui = kit::canvas("Canvas", kit::kInterfaceLayer);
  controls.p1KeyButtons = &moveRow(ui, "p1KeyButtons", -385,
                                   {{{"p1Rock", "move_p1_rock", Key::A, "A"},
                                     {"p1Paper", "move_p1_paper", Key::S, "S"},
                                     {"p1Scissors", "move_p1_scissors", Key::D, "D"}}});
  controls.opponentKeyButtons = &moveRow(ui, "opponentKeyButtons", -228,
                                         {{{"opRock", "move_p2_rock", Key::J, "J"},
                                           {"opPaper", "move_p2_paper", Key::K, "K"},
                                           {"opScissors", "move_p2_scissors", Key::L, "L"}}});
  controls.meImage = &picture(ui, "mePictureFrame", "meImage", -200);
  controls.opponentImage = &picture(ui, "opponentPictureFrame", "opponentImage", 200);
  controls.meNameText = &kit::label("meNameText", ui, "", {-140, 196}, {200, 34}, 26);
  controls.opponentNameText = &kit::label("opponentNameText", ui, "", {140, 196}, {200, 34}, 26);
  controls.guestPlayerSpriteAvatar = assets::spriteOfPixels("art/common/guest_avatar", 128, 128);
  controls.noPhotoSprite = assets::spriteOfPixels("art/common/no_photo", 128, 128);

  ScreenObject& pause = kit::image("pauseButton", ui, "art/match/pause_button", {0, 440}, {80, 80});
  pause.setTag("pauseButton");
  pause.addComponent<MouseDown>();
  controls.pauseButton = &pause;

  ScreenObject& result = kit::canvas("winnerScreen", kit::kPopupLayer);
  ScreenObject& backdrop = kit::image("backdrop", result, "art/pause/backdrop", {0, 0}, {600, 1240});
  auto& winner = result.addComponent<WinnerScreen>();
  winner.winnerImage = &kit::image("winnerImage", backdrop, "art/result/winner_p1", {0, 60}, {360, 360});
  winner.winnerImage->image()->preserveAspect = true;
  for (const char* art : {"art/result/winner_cpu", "art/result/winner_p1", "art/result/winner_p2"})
    winner.winnersImages.push_back(assets::sprite(art, 360.0f / 420.0f));
  winner.resultText = &kit::label("resultText", backdrop, "", {0, -170}, {400, 90}, 64, FontFace::Headline);
  winner.resultText->text()->outline = 5;
  result.setShown(false);
  controls.winnerScreen = &result;
}

}  // namespace rps::screens
