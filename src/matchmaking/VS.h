#pragma once
// The versus presentation of the welcome screen: the two background halves slide in from the
// sides, the emblem fades in while shrinking into place, the names (against a drawn opponent)
// or the two players' markers (two players on one device) are shown, and 4 s of game time
// after it starts the match screen "GameScreen" is loaded.
#include <array>
#include <optional>

#include "platform/Routine.h"
#include "platform/Scene.h"
#include "shared/DrawnOpponent.h"

namespace rps {

class VS : public Component, public Published<VS> {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile. All objects of the welcome screen.
  struct References {
    ScreenObject& leftBg;
    ScreenObject& rightBg;
    ScreenObject& leftHand;
    ScreenObject& rightHand;
    ScreenObject& vsImg;
    ScreenObject& p1Sprite;
    ScreenObject& opponentSprite;
    const SpriteRef& p1;
    const std::array<SpriteRef, 2>& opponent;
    ScreenObject& meNameText;
    ScreenObject& opponentNameText;
  };
  explicit VS(const References& references);

  ScreenObject* leftBg = nullptr;
  ScreenObject* rightBg = nullptr;
  ScreenObject* leftHand = nullptr;   // against the top edge
  ScreenObject* rightHand = nullptr;  // against the bottom edge
  ScreenObject* vsImg = nullptr;
  ScreenObject* p1Sprite = nullptr;
  ScreenObject* opponentSprite = nullptr;
  SpriteRef p1;
  std::array<SpriteRef, 2> opponent;  // entry 1 in two-player mode, entry 0 otherwise
  ScreenObject* meNameText = nullptr;
  ScreenObject* opponentNameText = nullptr;

  // live(): the live versus screen, registered when none is live, so the welcome screen built
  // last takes over once the earlier one has gone.

  // Runs the presentation, then loads the match screen 4 s of game time later.
  void showVS();
  // Writes the two names and slides them in (against a drawn opponent).
  // The player's and the drawn opponent's names slide in; the opponent goes on to the match.
  void setNames(const DrawnOpponent& drawn);

  // The start-up placement.
  void created() override;
  void screenResized() override;

 private:
  void fitToScreen();
  void setSprites();

  // The names' anchored x as the screen was built, which the placement parks them by.
  float meNameX = 0;
  float opponentNameX = 0;
  // The drawn opponent of setNames, handed to the match screen; none with two players.
  std::optional<DrawnOpponent> opponent_;
  Routine goGame();
};

}  // namespace rps
