#pragma once
// The match screen's controller: sets the screen up for the current mode and runs the rounds:
// choosing, the shake, the reveal, the strike and its damage, the time bars, the idle motion
// between rounds and the end of the match.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "shared/DrawnOpponent.h"
#include "shared/Move.h"

namespace rps {

class PauseScreen;

class GameControls : public Component, public Published<GameControls> {
 public:
  // The drawn opponent, handed on by the versus screen; none in a match of two players or one
  // started without a search.
  std::optional<DrawnOpponent> opponent;
  // A health bar made under its parent, the screen's root.
  using BarPrefab = std::function<ScreenObject&(ScreenObject& parent)>;
  // The hands' pictures for the screen as it is now: the fist (shown between rounds), paper and
  // scissors.
  struct HandPictures {
    SpriteRef fist, paper, scissors;
  };

  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile. They point at objects of the match screen, which live
  // exactly as long as this controller.
  struct References {
    const BarPrefab& p1HealthBarPrefab;
    const BarPrefab& opponentHealthBarPrefab;
    ScreenObject& p1Sprite;
    ScreenObject& p2Sprite;
    ScreenObject& cpuSprite;
    ScreenObject& leftHand;  // shows the fist as the screen is built
    ScreenObject& rightHand;
    ScreenObject& p1KeyButtons;
    ScreenObject& opponentKeyButtons;
    const SpriteRef& kagit;
    const SpriteRef& makas;
    // Makes the hands' pictures again when the screen changes size.
    const std::function<HandPictures()>& remakeHandPictures;
    ScreenObject& crashImage;
    const std::vector<SpriteRef>& crashSprites;  // one of them flashes at each strike
    ScreenObject& pauseScreen;
    ScreenObject& winnerScreen;
    ScreenObject& pauseButton;
    ScreenObject& meImage;
    ScreenObject& opponentImage;
    const SpriteRef& guestPlayerSpriteAvatar;
    const SpriteRef& noPhotoSprite;
    ScreenObject& warningCanvas;
    ScreenObject& meNameText;
    ScreenObject& opponentNameText;
    // Against a drawn opponent the back key asks on this card whether the player gives up; the
    // game clock is held while it is open.
    ScreenObject& giveUpCard;
  };
  explicit GameControls(const References& references);

  BarPrefab p1HealthBarPrefab;
  BarPrefab opponentHealthBarPrefab;
  ScreenObject* p1Sprite = nullptr;
  ScreenObject* p2Sprite = nullptr;
  ScreenObject* cpuSprite = nullptr;
  ScreenObject* leftHand = nullptr;
  ScreenObject* rightHand = nullptr;
  ScreenObject* p1KeyButtons = nullptr;
  ScreenObject* opponentKeyButtons = nullptr;
  SpriteRef kagit;
  SpriteRef makas;
  SpriteRef defaultSprite;  // the fist, taken from the left hand at set-up
  std::function<HandPictures()> remakeHandPictures;
  ScreenObject* crashImage = nullptr;
  std::vector<SpriteRef> crashSprites;
  ScreenObject* pauseScreen = nullptr;
  ScreenObject* winnerScreen = nullptr;
  ScreenObject* pauseButton = nullptr;
  ScreenObject* meImage = nullptr;
  ScreenObject* opponentImage = nullptr;
  SpriteRef guestPlayerSpriteAvatar;
  SpriteRef noPhotoSprite;  // shown when a signed-in player's picture is missing
  ScreenObject* warningCanvas = nullptr;
  ScreenObject* meNameText = nullptr;
  ScreenObject* opponentNameText = nullptr;
  ScreenObject* giveUpCard = nullptr;

  // live(): the live match controller; published at set-up.

  void P1SelectMove(Move move);
  void OpponentSelectMove(Move move);
  // The same by the move's text ("tas", "kagit", "makas"), as tests and tools write it; any
  // other text chooses nothing.
  void P1SelectMove(std::string_view move);
  void OpponentSelectMove(std::string_view move);
  void ShakeHands();
  // `offersAdvert`: the warning carries the button that opens a rewarded advert.
  void showWarning(const std::string& warningText, bool offersAdvert = false);
  void showPauseScreen();
  void ResumeGame();
  void GoHome();
  void ReplayGame();
  // The answers of the give-up card: the match ends as a loss, as when the time bar runs out;
  // or it goes on where it was held.
  void GiveUp();
  void KeepPlaying();

  void created() override;
  void update() override;
  void screenResized() override;
  void appBackground() override;

  // Read-outs for tests and the driver; a move reads as its text.
  std::optional<std::string> playerMove() const { return p1Move ? std::optional(moveText(*p1Move)) : std::nullopt; }
  std::optional<std::string> opponentChoice() const {
    return opponentMove ? std::optional(moveText(*opponentMove)) : std::nullopt;
  }
  int playerDamage() const { return p1DemageCount; }
  int opponentDamage() const { return opDemageCount; }
  bool isIdle() const { return idle; }
  bool playerHasChosen() const { return isMeSelected; }
  bool opponentHasChosen() const { return isOpponentSelected; }
  ScreenObject* playerHealthBar() const { return p1Healthbar; }
  ScreenObject* opponentBar() const { return opponentHealthBar; }
  ScreenObject* playerTimeBar() const { return meTimeBarHolder; }
  ScreenObject* opponentTimeBar() const { return opponentTimeBarHolder; }

 private:
  void setUp();
  void fitToScreen();
  void measureHands();
  void selectOpMove();
  void SelectMove();
  void ShakeStarted();
  void ShakeFinished();
  void Hit(ScreenObject* winner);
  void Vurdu(ScreenObject* hand);
  Routine goIdle();
  void EnableButtons();
  enum class Side { PlayerOne, Opponent };
  void ShowWinner(Side v);
  // The player's time ran out or the player gave up.
  void LoseMatch();
  void askGiveUp();
  void DisplayPhoto();
  void showP1Opponent();
  void onBackKey();
  PauseScreen* pauseOverlay() const;
  void setButtonsEnabled(ScreenObject* keyButtons, bool enabled);
  std::string painSound(const ScreenObject* hand) const;
  SpriteRef spriteFor(std::optional<Move> move) const;

  ScreenObject* selectedModeSprite = nullptr;
  Vec3 builtScale{1, 1, 1};  // the root's scale as the screen was laid out
  float p1BarHeight = 0;
  float opponentBarHeight = 0;
  float rightHandWidth = 0;
  float leftHandWidth = 0;
  ScreenObject* p1Healthbar = nullptr;
  ScreenObject* opponentHealthBar = nullptr;
  Vec3 rhPos;
  Vec3 lhPos;
  bool idle = true;
  float aci = 0;
  std::optional<Move> p1Move;
  std::optional<Move> opponentMove;
  int shakeCount = 0;
  int p1DemageCount = 0;
  int opDemageCount = 0;
  ScreenObject* opponentTimeBarHolder = nullptr;
  ScreenObject* meTimeBarHolder = nullptr;
  bool isOpponentSelected = false;
  bool isMeSelected = false;
};

}  // namespace rps
