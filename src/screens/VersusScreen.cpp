#include "screens/VersusScreen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "matchmaking/VS.h"
#include "platform/Assets.h"
#include "screens/ScreenKit.h"

namespace rps::screens {
namespace {

// Above the menu, its panels and pop-ups.
constexpr int kVersusLayer = kit::kPopupLayer + 100;
constexpr int kHandsLayer = kVersusLayer + 1;
constexpr int kFrontLayer = kVersusLayer + 2;

// The versus screen scales itself by the screen's aspect x 1.11, so 901 of the pictures' units
// span the screen's width whatever the phone.
constexpr float kScalePerAspect = 1.11f;
constexpr float kUnitsAcross = 901;
constexpr float kHalfHeight = 1700;  // the background halves' own height

// The halves interlock when the right one's left edge lies 420 units right of the left one's;
// each pivot is the lightning line, the middle of the screen once they have met.
constexpr float kLeftPivot = 450.0f / 480.0f;
constexpr float kRightPivot = 30.0f / 480.0f;

// Markers stand beside the fists, names below the top fist and above the bottom one.
constexpr float kMarkerX = 2.55f;
constexpr float kNameBelowEdge = 360;

ScreenObject& sprite(const std::string& name, ScreenObject& parent, const std::string& art, float displayScale,
                     float pivotX = 0.5f) {
  ScreenObject& o = ScreenObject::create(name, &parent);
  o.addSprite(kit::sprite(art, displayScale, pivotX, 0.5f));
  return o;
}

ScreenObject& name(const std::string& objectName, ScreenObject& canvas, float y) {
  // Both start at anchored x 100: the start-up placement parks each name off its own side by
  // its anchored x. A long name shrinks, then is cut with "...", as on every other screen.
  ScreenObject& label = kit::nameLabel(objectName, canvas, {100, y}, {420, 70}, 52);
  label.text()->outline = 5;
  label.sortingLayer = kFrontLayer;
  return label;
}

// The halves' stretch, the names' canvas and the names' rows by the screen's shape: the halves
// cover the screen's height, the names keep below the top edge and above the bottom one.
void fitToShape(VS& vs) {
  ScreenObject& names = *vs.meNameText->parent();
  const float unitsHigh = kUnitsAcross / kit::aspect();
  const float stretch = std::max(1.0f, unitsHigh * 1.02f / kHalfHeight);
  for (ScreenObject* half : {vs.leftBg, vs.rightBg}) half->setLocalScale({1, stretch, 1});
  for (ScreenObject* o : {vs.leftHand, vs.rightHand, vs.p1Sprite, vs.opponentSprite}) {
    Vec3 s = o->localScale();
    o->setLocalScale({s.x, s.x / stretch, 1});  // a shown marker is smaller on both axes alike
  }
  names.setRectSize({kUnitsAcross, unitsHigh});
  const float nameY = unitsHigh / 2 - kNameBelowEdge;
  vs.meNameText->setAnchoredPosition({vs.meNameText->anchoredPosition().x, nameY});
  vs.opponentNameText->setAnchoredPosition({vs.opponentNameText->anchoredPosition().x, -nameY});
}

}  // namespace

ScreenObject& buildVersus() {
  const float scale = kit::aspect() * kScalePerAspect;
  // The screen's height in the pictures' units; the halves stretch to cover tall phones.
  const float unitsHigh = kUnitsAcross / kit::aspect();
  const float stretch = std::max(1.0f, unitsHigh * 1.02f / kHalfHeight);

  ScreenObject& root = ScreenObject::create("VersusScreen");
  root.sortingLayer = kVersusLayer;
  root.opensSoon();
  // Ahead of the presentation's own component, so that it parks by the halves as they are now.
  kit::refit(root, [&root] { fitToShape(*root.getComponent<VS>()); });
  ScreenObject& leftBg = sprite("leftBg", root, "art/versus/bg_left", scale * stretch, kLeftPivot);
  ScreenObject& rightBg = sprite("rightBg", root, "art/versus/bg_right", scale * stretch, kRightPivot);
  leftBg.setLocalScale({1, stretch, 1});
  rightBg.setLocalScale({1, stretch, 1});

  // Each hand and marker rides on its half, so it slides in with it.
  ScreenObject& leftHand = sprite("leftHand", leftBg, "art/versus/hand_top", scale);
  ScreenObject& rightHand = sprite("rightHand", rightBg, "art/versus/hand_bottom", scale);
  ScreenObject& p1Sprite = sprite("p1Sprite", leftBg, "art/versus/marker_p1", scale);
  ScreenObject& opponentSprite = sprite("opponentSprite", rightBg, "art/versus/marker_cpu", scale);
  for (ScreenObject* o : {&leftHand, &rightHand, &p1Sprite, &opponentSprite}) {
    o->setLocalScale({1, 1 / stretch, 1});
    o->sortingLayer = kHandsLayer;
  }
  p1Sprite.setLocalPosition({-kMarkerX, 0, 0});
  opponentSprite.setLocalPosition({kMarkerX, 0, 0});
  p1Sprite.sortingLayer = kFrontLayer;
  opponentSprite.sortingLayer = kFrontLayer;
  p1Sprite.setShown(false);
  opponentSprite.setShown(false);
  const SpriteRef p1 = kit::sprite("art/versus/marker_p1", scale);
  const std::array<SpriteRef, 2> opponent = {kit::sprite("art/versus/marker_cpu", scale),
                                             kit::sprite("art/versus/marker_p2", scale)};

  ScreenObject& vsImg = sprite("vsImg", root, "art/versus/emblem", scale * 3);
  vsImg.sortingLayer = kFrontLayer;

  // A canvas over the whole screen in the pictures' units: it holds the names, and it keeps
  // taps from reaching the menu while the presentation runs.
  ScreenObject& names = ScreenObject::create("names", &root);
  names.addRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {kUnitsAcross, unitsHigh}, false});
  names.setLocalScale({0.01f, 0.01f, 1});
  names.addImage().catchesPointer = true;
  const float nameY = unitsHigh / 2 - kNameBelowEdge;
  ScreenObject& meNameText = name("meNameText", names, nameY);
  ScreenObject& opponentNameText = name("opponentNameText", names, -nameY);

  root.addComponent<VS>(VS::References{
      .leftBg = leftBg,
      .rightBg = rightBg,
      .leftHand = leftHand,
      .rightHand = rightHand,
      .vsImg = vsImg,
      .p1Sprite = p1Sprite,
      .opponentSprite = opponentSprite,
      .p1 = p1,
      .opponent = opponent,
      .meNameText = meNameText,
      .opponentNameText = opponentNameText,
  });
  root.setShown(false);
  return root;
}

}  // namespace rps::screens
