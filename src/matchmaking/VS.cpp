#include "matchmaking/VS.h"

#include "matchmaking/MatchOpponent.h"
#include "platform/Display.h"
#include "platform/Screens.h"
#include "platform/Tween.h"
#include "presentation/AudioManager.h"
#include "presentation/GameResolution.h"
#include "presentation/Label.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {
namespace {

constexpr float kScalePerAspect = 1.11f;
constexpr float kNamesX = 100;
constexpr float kMarkerScale = 0.8f;
constexpr float kSecondsToMatch = 4;

struct Measures {
  float aspect;
  float camWidth;
  float camHeight;
};

// The screen's measures from the screen-fitting component, or from the display itself when
// the screen has none.
Measures measures() {
  if (GameResolution* r = GameResolution::live()) return {r->deviceScreenAspect, r->camWidth, r->camHeight};
  float aspect = static_cast<float>(Display::pixelWidth()) / static_cast<float>(Display::pixelHeight());
  // The orthographic size is half the view's height: size 5 on 1080 x 1920 pixels gives aspect
  // 0.5625, height 10 and width 5.625.
  float height = 2 * Display::orthographicSize();
  return {aspect, height * aspect, height};
}

void setWorldX(ScreenObject& o, float x) {
  Vec3 p = o.position();
  o.setPosition({x, p.y, 0});
}

void setWorldY(ScreenObject& o, float y) {
  Vec3 p = o.position();
  o.setPosition({p.x, y, 0});
}

void setName(ScreenObject* label, const std::optional<std::string>& name) {
  // A missing name is passed on as an empty one, so it does not stop the presentation.
  setText(label, Utils::StringReplace(name.value_or("")));
}

}  // namespace

VS::VS(const References& references)
    : leftBg(&references.leftBg),
      rightBg(&references.rightBg),
      leftHand(&references.leftHand),
      rightHand(&references.rightHand),
      vsImg(&references.vsImg),
      p1Sprite(&references.p1Sprite),
      opponentSprite(&references.opponentSprite),
      p1(references.p1),
      opponent(references.opponent),
      meNameText(&references.meNameText),
      opponentNameText(&references.opponentNameText) {}

void VS::created() {
  publishUnlessLive();
  vsImg->setShown(false);
  meNameX = meNameText->anchoredPosition().x;
  opponentNameX = opponentNameText->anchoredPosition().x;
  fitToScreen();
}

void VS::screenResized() {
  // Once it runs, the halves slide to the middle whatever the screen; before, they wait off its
  // sides as they are now.
  if (!object().shownSelf()) fitToScreen();
}

void VS::fitToScreen() {
  const Measures m = measures();
  const float scale = m.aspect * kScalePerAspect;
  // The scale goes first, because world positions set below would shift if a parent were rescaled
  // after them. An aspect of 0.5625 gives about 0.624.
  object().setLocalScale({scale, scale, 1});

  if (Settings::gameMode == GameMode::DrawnOpponent) {
    // In a view 6 wide, with 4 recorded for both names, they wait at 5 and -5.
    setWorldX(*opponentNameText, m.camWidth * 0.5f + opponentNameX * 0.5f);
    setWorldX(*meNameText, -m.camWidth * 0.5f - meNameX * 0.5f);
  }
  // Half the view plus half the sprite: a view 6 wide and a sprite 4 wide give 5, so the inner
  // edge of a centred sprite just meets the screen's edge at 3.
  rightBg->setPosition({m.camWidth * 0.5f + rightBg->spriteBounds().w * 0.5f, 0, 0});
  leftBg->setPosition({-m.camWidth * 0.5f - leftBg->spriteBounds().w * 0.5f, 0, 0});
  // The hands stay fully in view vertically: with a view 10 high and hands 4 high they sit at -3
  // and 3, their outer edges at -5 and 5.
  setWorldY(*rightHand, rightHand->spriteBounds().h * 0.5f - m.camHeight * 0.5f);
  setWorldY(*leftHand, m.camHeight * 0.5f - leftHand->spriteBounds().h * 0.5f);
}

void VS::setNames(const DrawnOpponent& drawn) {
  opponent_ = drawn;
  setName(meNameText, Settings::userName);
  setName(opponentNameText, drawn.name);
  tween::moveLocalX(*opponentNameText, kNamesX, 1).setEase(Ease::OutExpo).delay(0.5f);
  tween::moveLocalX(*meNameText, -kNamesX, 1).setEase(Ease::OutExpo).delay(0.5f);
}

void VS::showVS() {
  // The presentation lies over the whole welcome screen while it runs.
  object().setShown(true);
  if (Settings::gameMode == GameMode::TwoPlayers) setSprites();
  tween::moveLocalX(*leftBg, 0, 1).setEase(Ease::OutExpo).delay(0.5f);
  tween::moveLocalX(*rightBg, 0, 1).setEase(Ease::OutExpo).delay(0.5f);

  // Cleared before the emblem is shown, or it would stand at full strength during the 1 s before
  // the fade begins.
  vsImg->sprite()->color.a = 0;
  vsImg->setShown(true);
  tween::fade(*vsImg, 1, 1).delay(1);
  // from() reverses the tween: 3 is the scale it starts at, and the emblem's own scale is where it
  // ends.
  tween::scale(*vsImg, 3, 0.5f).setEase(Ease::InExpo).delay(1).from();

  if (AudioManager* audio = AudioManager::find()) {
    audio->Play("vsSound");
    // Under an open advert the sound is started and at once paused, so it is held back, not
    // skipped.
    if (Settings::adShowing) audio->Pause("vsSound");
  }
  startRoutine(goGame());
}

void VS::setSprites() {
  p1Sprite->sprite()->sprite = p1;
  p1Sprite->setShown(true);
  Vec3 s = p1Sprite->localScale();
  // Multiplies the scale the marker has now: 1 becomes 0.8, and a second call would make it 0.64,
  // so this method counts on running once per screen.
  p1Sprite->setLocalScale({s.x * kMarkerScale, s.y * kMarkerScale, s.z});
  // Puts the marker at the lower edge of the left hand, so fitToScreen() must have placed the
  // hands first. A hand at y 3 and 4 high gives 1; the opponent's marker mirrors this at the upper
  // edge of the right hand.
  setWorldY(*p1Sprite, leftHand->position().y - 0.5f * leftHand->spriteBounds().h);

  opponentSprite->sprite()->sprite = opponent[Settings::gameMode == GameMode::TwoPlayers ? 1 : 0];
  opponentSprite->setShown(true);
  s = opponentSprite->localScale();
  opponentSprite->setLocalScale({s.x * kMarkerScale, s.y * kMarkerScale, s.z});
  setWorldY(*opponentSprite, rightHand->position().y + 0.5f * rightHand->spriteBounds().h);
}

Routine VS::goGame() {
  co_await wait(kSecondsToMatch);
  MatchOpponent::handOver(opponent_);
  Screens::load("GameScreen");
}

}  // namespace rps
