#include "match/WinnerScreen.h"

#include "ads/AdManager.h"
#include "match/GameControls.h"
#include "match/OpponentPortrait.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Web.h"
#include "presentation/GameResolution.h"
#include "presentation/Label.h"
#include "profile/PlayerPicture.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {
namespace {

// A balloon carries its text label as its child 1.
void setBalloonText(ScreenObject* balloon, const std::string& text) {
  if (balloon) setText(balloon->child(1), text);
}

void show(ScreenObject* o, bool shown) {
  if (o) o->setShown(shown);
}

void growBalloon(ScreenObject* balloon) {
  if (balloon) tween::scale(*balloon, 1.0f, 0.5f).setEase(Ease::OutBack);
}

}  // namespace

std::string WinnerScreen::agreeText() { return Settings::turkish() ? "HADI  TEKRAR" : "COME AGAIN?"; }
std::string WinnerScreen::declineText() { return Settings::turkish() ? "GITMELIYIM" : "MUST GO"; }
std::string WinnerScreen::notEnoughCoinsText() {
  return Settings::turkish() ? Utils::StringReplace("Yetersiz Altın!") : "Not Enough Coins!";
}

// ---- lifecycle -----------------------------------------------------------------------------------

WinnerScreen::WinnerScreen(const References& references)
    : sunray(&references.sunray),
      winnerImage(&references.winnerImage),
      winnerIsImage(&references.winnerIsImage),
      winnersImages{references.winnerCpu, references.winnerP1, references.winnerP2},
      youLose(references.youLose),
      victory(&references.victory),
      victoryImg(references.victoryImg),
      meImage(&references.meImage),
      opponentImage(&references.opponentImage),
      meNameText(&references.meNameText),
      opponentNameText(&references.opponentNameText),
      meCrown(&references.meCrown),
      opponentCrown(&references.opponentCrown),
      meHolder(&references.meHolder),
      opponentHolder(&references.opponentHolder),
      meBalon(&references.meBalon),
      opponentBalon(&references.opponentBalon),
      replayBtn(&references.replayBtn),
      homeBtn(&references.homeBtn),
      coinChange(&references.coinChange),
      guestPlayerSpriteAvatar(references.guestPlayerSpriteAvatar),
      noPhotoSprite(references.noPhotoSprite) {}

void WinnerScreen::created() {
  menuHolder = object().child(0);
  ResetPosition();
  meComeAgain = false;
  opComeAgain = false;
}

void WinnerScreen::ResetPosition() {
  if (menuHolder) {
    tween::killAll(*menuHolder);
    const float camHeight = GameResolution::current().camHeight;
    // Parks the panel below the view, so with a camHeight of 10 it waits at y -12 until
    // ShowButtons() raises it. Its tweens are stopped first, since a running one would pull it
    // back.
    menuHolder->setPosition({0, -2 - camHeight, 0});
  }
  object().setShown(false);
}

void WinnerScreen::update() {
  // Scaling by the frame time keeps the turning speed the same at any frame rate.
  if (sunray && sunray->shown())
    sunray->setLocalRotation(sunray->localRotation() + sunRotationSpeed * Time::deltaTime());
}

// ---- the result ----------------------------------------------------------------------------------

void WinnerScreen::showWinnerScreen(ResultKey winner) {
  winner_ = winner;
  const bool twoPlayers = Settings::gameMode == GameMode::TwoPlayers;
  Settings::gameOver = true;
  if (AdManager* ads = AdManager::live()) ads->ShowIntersitials();
  object().setShown(true);

  show(winnerIsImage, twoPlayers);
  show(winnerImage, twoPlayers);
  if (twoPlayers) {
    const auto index = static_cast<std::size_t>(winner);
    img = index < winnersImages.size() ? winnersImages[index] : nullptr;
    if (winnerImage && winnerImage->image()) {
      winnerImage->image()->sprite = img;
      winnerImage->image()->preserveAspect = true;
    }
    if (winnerImage) winnerImage->setLocalScale({0.5f, 0.5f, 1});
  }

  show(meHolder, !twoPlayers);
  show(opponentHolder, !twoPlayers);
  if (!twoPlayers) {
    DisplayPhoto();
    startRoutine(showOpponentPortrait(opponentImage, opponent ? opponent->portrait : nullptr));
    setText(opponentNameText, Utils::StringReplace(opponent ? opponent->name : ""));
  }

  SpriteRef headline = victoryImg;
  if (twoPlayers) {
    show(sunray, true);
  } else if (winner != ResultKey::P1) {
    headline = youLose;
    show(meCrown, false);
    show(opponentCrown, true);
    show(sunray, false);
    dropIn(opponentCrown);
  } else {
    show(opponentCrown, false);
    show(meCrown, true);
    show(sunray, true);
    dropIn(meCrown);
  }
  if (victory && victory->image()) {
    victory->image()->sprite = headline;
    victory->setNativeSize();
  }

  if (sunray) tween::scale(*sunray, 0.0f, 1.0f).from();
  tween::fade(object(), 0, 0.5f).from().onComplete(*this, [this] { ShowButtons(); });
  showCoinChange(winner);

  for (ScreenObject* balloon : {meBalon, opponentBalon})
    if (balloon) balloon->setLocalScale({0, 0, 0});

  if (!twoPlayers) {
    wantAgain = Random::value() > 0.5f;
    startRoutine(ShowBalon());
  }
}

// A win paid twice the reward; a loss cost the entry fee, taken when the opponent was drawn.
void WinnerScreen::showCoinChange(ResultKey winner) {
  if (!coinChange) return;
  const bool paid = Settings::gameMode == GameMode::DrawnOpponent;
  coinChange->setShown(paid);
  if (!paid) return;
  setText(coinChange, winner == ResultKey::P1 ? "+" + std::to_string(2 * Settings::rewardCoin)
                                              : "-" + std::to_string(Settings::playabledLimit));
  tween::scale(*coinChange, 0.0f, 0.5f).from().setEase(Ease::OutBack).delay(0.6f);
}

void WinnerScreen::dropIn(ScreenObject* crown) {
  if (crown) tween::moveY(*crown, 1, 1).from();
}

void WinnerScreen::ShowButtons() {
  if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition(AdManager::BannerCommand::Show);
  if (menuHolder) tween::moveLocalY(*menuHolder, 40, 1).setEase(Ease::OutExpo).delay(1);
}

void WinnerScreen::DisplayPhoto() { displayPlayer(meImage, meNameText, guestPlayerSpriteAvatar, noPhotoSprite); }

// ---- the rematch exchange ------------------------------------------------------------------------

void WinnerScreen::hideReplayButton() {
  // Both sides of the exchange call this, so a repeat must do nothing. With replay at x -60 and
  // home at 60, home goes to 0; a second run would reckon from there and send it to -30.
  if (!replayBtn || !replayBtn->shownSelf()) return;
  replayBtn->setShown(false);
  // Left alone, the home button moves to the middle of the two buttons' places.
  if (homeBtn) tween::moveLocalX(*homeBtn, (replayBtn->localPosition().x + homeBtn->localPosition().x) / 2, 0.3f);
}

Routine WinnerScreen::ShowBalon() {
  co_await wait(static_cast<float>(Random::range(3, 5)));
  if (wantAgain) {
    setBalloonText(opponentBalon, agreeText());
    opComeAgain = true;
    // If the player asked during the wait, the rematch is agreed now. Otherwise the opponent's
    // patience starts to run, and replayGame() does the scheduling if the player still accepts.
    if (meComeAgain)
      schedule("replay", 1.0f, [this] { replay(); });
    else
      startRoutine(CokBeklediBalonDegis());
  } else {
    setBalloonText(opponentBalon, declineText());
    // A refusal schedules nothing, even when the player has already asked; hiding the button
    // leaves home as the way on.
    opComeAgain = false;
    hideReplayButton();
  }
  growBalloon(opponentBalon);
}

Routine WinnerScreen::CokBeklediBalonDegis() {
  co_await wait(static_cast<float>(Random::range(6, 14)));
  // The wait itself is not stopped when the player accepts; the flag is read once it ends, so the
  // agreed balloon is not overwritten with a refusal.
  if (giveUpCancelled) co_return;
  hideReplayButton();
  setBalloonText(opponentBalon, declineText());
  if (opponentBalon) {
    // The balloon already stands at full size from the first answer, and without this reset the
    // new text would appear with no growth.
    opponentBalon->setLocalScale({0, 0, 0});
    growBalloon(opponentBalon);
  }
}

void WinnerScreen::replayGame() {
  // The button hides with the first request; a second one (a key, a script) changes nothing.
  if (meComeAgain) return;
  SaveManager* saves = SaveManager::instance;
  if (!saves) return;
  if (saves->Load().playerCoin < Settings::playabledLimit) {
    if (GameControls* controls = GameControls::live()) controls->showWarning(notEnoughCoinsText(), true);
    return;
  }
  hideReplayButton();
  setBalloonText(meBalon, agreeText());
  growBalloon(meBalon);
  meComeAgain = true;
  if (opComeAgain) {
    giveUpCancelled = true;
    schedule("replay", 1.0f, [this] { replay(); });
  }
}

void WinnerScreen::replay() {
  GameControls* controls = GameControls::live();
  SaveManager* saves = SaveManager::instance;
  // The fee is only taken when the match screen can be reloaded.
  if (!controls || !saves) {
    log::error("The rematch cannot start: no match controller or save manager");
    return;
  }
  saves->changeCoins(-Settings::playabledLimit);
  controls->ReplayGame();
}

}  // namespace rps
