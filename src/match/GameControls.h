#pragma once
// The match screen's controller: sets the screen up for the current mode and runs the rounds:
// choosing, the shake, the reveal, the strike and its damage, the time bars, the idle motion
// between rounds and the end of the match.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace rps {

class PauseScreen;

class GameControls : public Component, public Published<GameControls> {
 public:
  // References set with the screen. They point at objects of the match screen, which live
  // exactly as long as this controller.
  std::function<ScreenObject&(ScreenObject& parent)> p1HealthBarPrefab;
  std::function<ScreenObject&(ScreenObject& parent)> opponentHealthBarPrefab;
  ScreenObject* p1Sprite = nullptr;
  ScreenObject* p2Sprite = nullptr;
  ScreenObject* cpuSprite = nullptr;
  ScreenObject* leftHand = nullptr;
  ScreenObject* rightHand = nullptr;
  ScreenObject* p1KeyButtons = nullptr;
  ScreenObject* opponentKeyButtons = nullptr;
  SpriteRef kagit;
  SpriteRef makas;
  SpriteRef defaultSprite;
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

  // live(): the live match controller; published at set-up.

  void P1SelectMove(const std::string& move);
  void OpponentSelectMove(const std::string& move);
  void ShakeHands();
  void showWarning(const std::string& warningText);
  void showPauseScreen();
  void ResumeGame();
  void GoHome();
  void ReplayGame();

  void created() override;
  void update() override;
  void screenResized() override;
  void appBackground() override;

  // Read-outs for tests and the driver.
  const std::optional<std::string>& playerMove() const { return p1Move; }
  const std::optional<std::string>& opponentChoice() const { return opponentMove; }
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
  void checkWiring() const;
  void setUp();
  void fitToScreen();
  void selectOpMove();
  void SelectMove();
  void ShakeStarted();
  void ShakeFinished();
  void Hit(ScreenObject* winner);
  void Vurdu(ScreenObject* hand);
  Routine goIdle();
  void EnableButtons();
  void ShowWinner(const std::string& v);
  void DisplayPhoto();
  Routine loadOpponentImage();
  void showP1Opponent();
  void onBackKey();
  PauseScreen* pauseOverlay() const;
  void setButtonsEnabled(ScreenObject* keyButtons, bool enabled);
  std::string painSound(const ScreenObject* hand) const;
  SpriteRef spriteFor(const std::optional<std::string>& move) const;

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
  std::optional<std::string> p1Move;
  std::optional<std::string> opponentMove;
  int shakeCount = 0;
  int p1DemageCount = 0;
  int opDemageCount = 0;
  ScreenObject* opponentTimeBarHolder = nullptr;
  ScreenObject* meTimeBarHolder = nullptr;
  bool isOpponentSelected = false;
  bool isMeSelected = false;
};

}  // namespace rps
