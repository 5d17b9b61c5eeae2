#pragma once
// The result overlay of the match screen: names the winner, shows both players against a
// drawn opponent, and runs the rematch exchange, in which the drawn opponent answers with a
// speech balloon and gives up when it is kept waiting too long. A rematch against a drawn
// opponent costs the entry fee again; a two-player replay is free and does not come here.
#include <array>
#include <optional>
#include <string>

#include "match/ResultKey.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "shared/DrawnOpponent.h"

namespace rps {

class WinnerScreen : public Component {
 public:
  // The drawn opponent, as the match screen has it (see GameControls::opponent).
  std::optional<DrawnOpponent> opponent;
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile; they live exactly as long as this overlay.
  struct References {
    ScreenObject& sunray;
    ScreenObject& winnerImage;
    ScreenObject& winnerIsImage;
    // The two-player match's winner pictures: the drawn opponent's, player one's, player two's.
    const SpriteRef& winnerCpu;
    const SpriteRef& winnerP1;
    const SpriteRef& winnerP2;
    ScreenObject& victory;
    const SpriteRef& victoryImg;
    const SpriteRef& youLose;
    ScreenObject& meImage;
    ScreenObject& opponentImage;
    ScreenObject& meNameText;
    ScreenObject& opponentNameText;
    ScreenObject& meCrown;
    ScreenObject& opponentCrown;
    ScreenObject& meHolder;
    ScreenObject& opponentHolder;
    ScreenObject& meBalon;
    ScreenObject& opponentBalon;
    ScreenObject& replayBtn;
    ScreenObject& homeBtn;
    ScreenObject& coinChange;
    const SpriteRef& guestPlayerSpriteAvatar;
    const SpriteRef& noPhotoSprite;
  };
  explicit WinnerScreen(const References& references);

  ScreenObject* sunray = nullptr;
  ScreenObject* winnerImage = nullptr;
  ScreenObject* winnerIsImage = nullptr;
  ScreenObject* menuHolder = nullptr;      // the overlay's first child, taken when created
  float sunRotationSpeed = 1;              // degrees per second
  std::array<SpriteRef, 3> winnersImages;  // by ResultKey: the drawn opponent, player one, player two
  SpriteRef youLose;
  ScreenObject* victory = nullptr;
  SpriteRef victoryImg;
  ScreenObject* meImage = nullptr;
  ScreenObject* opponentImage = nullptr;
  ScreenObject* meNameText = nullptr;
  ScreenObject* opponentNameText = nullptr;
  ScreenObject* meCrown = nullptr;
  ScreenObject* opponentCrown = nullptr;
  ScreenObject* meHolder = nullptr;
  ScreenObject* opponentHolder = nullptr;
  ScreenObject* meBalon = nullptr;        // child 1 carries the balloon's text label
  ScreenObject* opponentBalon = nullptr;  // child 1 carries the balloon's text label
  ScreenObject* replayBtn = nullptr;
  ScreenObject* homeBtn = nullptr;  // moves to the middle once the replay button has gone
  // The label that shows what a match against a drawn opponent paid or cost ("+200", "-100");
  // hidden in the two-player match, which neither costs nor pays.
  ScreenObject* coinChange = nullptr;
  SpriteRef guestPlayerSpriteAvatar;
  SpriteRef noPhotoSprite;  // shown when a signed-in player's picture is missing

  void showWinnerScreen(ResultKey winner);
  // The player asks for a rematch against the drawn opponent.
  void replayGame();
  // Hides the overlay and parks its button panel below the screen.
  void ResetPosition();

  void created() override;
  void update() override;

  // The game's balloon and warning texts, in the player's language.
  static std::string agreeText();
  static std::string declineText();
  static std::string notEnoughCoinsText();

  // Read-outs for tests and the driver.
  std::optional<ResultKey> shownWinner() const { return winner_; }
  bool playerAsked() const { return meComeAgain; }
  bool opponentAgreed() const { return opComeAgain; }
  bool opponentWantsAgain() const { return wantAgain; }

 private:
  void ShowButtons();
  Routine ShowBalon();
  Routine CokBeklediBalonDegis();
  void replay();
  void DisplayPhoto();
  void dropIn(ScreenObject* crown);
  void showCoinChange(ResultKey winner);
  void hideReplayButton();

  bool wantAgain = false;
  SpriteRef img;
  bool meComeAgain = false;
  bool opComeAgain = false;
  // Set when the player's rematch request cancels the running give-up routine.
  bool giveUpCancelled = false;
  std::optional<ResultKey> winner_;
};

}  // namespace rps
