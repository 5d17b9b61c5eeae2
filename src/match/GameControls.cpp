#include "match/GameControls.h"

#include <cmath>

#include "ads/AdManager.h"
#include "match/BlowBuzz.h"
#include "match/HealthBar.h"
#include "match/OpponentPortrait.h"
#include "match/PauseScreen.h"
#include "match/ResultKey.h"
#include "match/Winner.h"
#include "match/WinnerScreen.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screens.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Web.h"
#include "presentation/AudioManager.h"
#include "presentation/GameResolution.h"
#include "presentation/Label.h"
#include "presentation/QuestionCard.h"
#include "presentation/TagActions.h"
#include "presentation/WarningCanvas.h"
#include "profile/PlayerPicture.h"
#include "profile/PlayerStatsFile.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {
namespace {

float width(const ScreenObject* o) { return o->spriteBounds().w; }
float height(const ScreenObject* o) { return o->spriteBounds().h; }

// Height of a health bar's first child, which the bar and its badge are placed by.
float firstChildHeight(const ScreenObject* bar) {
  const ScreenObject* first = bar->child(0);
  // A bar without children counts as having no height.
  return first ? height(first) : 0.0f;
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------------

GameControls::GameControls(const References& references)
    : p1HealthBarPrefab(references.p1HealthBarPrefab),
      opponentHealthBarPrefab(references.opponentHealthBarPrefab),
      p1Sprite(&references.p1Sprite),
      p2Sprite(&references.p2Sprite),
      cpuSprite(&references.cpuSprite),
      leftHand(&references.leftHand),
      rightHand(&references.rightHand),
      p1KeyButtons(&references.p1KeyButtons),
      opponentKeyButtons(&references.opponentKeyButtons),
      kagit(references.kagit),
      makas(references.makas),
      remakeHandPictures(references.remakeHandPictures),
      crashImage(&references.crashImage),
      crashSprites(references.crashSprites),
      pauseScreen(&references.pauseScreen),
      winnerScreen(&references.winnerScreen),
      pauseButton(&references.pauseButton),
      meImage(&references.meImage),
      opponentImage(&references.opponentImage),
      guestPlayerSpriteAvatar(references.guestPlayerSpriteAvatar),
      noPhotoSprite(references.noPhotoSprite),
      warningCanvas(&references.warningCanvas),
      meNameText(&references.meNameText),
      opponentNameText(&references.opponentNameText),
      giveUpCard(&references.giveUpCard) {}

void GameControls::created() {
  publishUnlessLive();
  setUp();
}

void GameControls::setUp() {
  const bool twoPlayers = Settings::gameMode == GameMode::TwoPlayers;

  if (twoPlayers) {
    setText(opponentNameText, Utils::StringReplace("P2"));
    setText(meNameText, Utils::StringReplace("P1"));
    // The badges above them already read P1 and P2: the sides are named once.
    for (ScreenObject* name : {opponentNameText, meNameText}) name->setShown(false);
  } else {
    setText(opponentNameText, Utils::StringReplace(opponent ? opponent->name : ""));
    setText(meNameText, Utils::StringReplace(Settings::userName.value_or("")));
  }

  ScreenObject& root = object();
  tween::scale(root, 2.0f, 1.5f).from();
  builtScale = root.localScale();

  defaultSprite = leftHand->sprite()->sprite;

  p1Healthbar = &p1HealthBarPrefab(root);
  opponentHealthBar = &opponentHealthBarPrefab(root);
  // Measured once, as the screen is built (the screen's growing entrance included): a re-fit
  // places by the same measures, so it lays out what a screen built at the new size would.
  p1BarHeight = firstChildHeight(p1Healthbar);
  opponentBarHeight = firstChildHeight(opponentHealthBar);

  opponentTimeBarHolder = opponentHealthBar->findChild("timeBarHolder");
  meTimeBarHolder = p1Healthbar->findChild("timeBarHolder");

  if (twoPlayers) {
    selectedModeSprite = p2Sprite;
    meTimeBarHolder->setShown(false);
    opponentTimeBarHolder->setShown(false);
  } else {
    selectedModeSprite = cpuSprite;
    opponentKeyButtons->setShown(false);
    meTimeBarHolder->setShown(true);
    opponentTimeBarHolder->setShown(true);
  }
  if (p2Sprite && p2Sprite != selectedModeSprite) p2Sprite->setShown(false);
  if (cpuSprite && cpuSprite != selectedModeSprite) cpuSprite->setShown(false);

  measureHands();
  fitToScreen();

  for (ScreenObject* hand : {leftHand, rightHand}) tween::tint(*hand, Color{0, 0, 0, 1}, 2.0f).from().delay(1.0f);

  if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition(AdManager::BannerCommand::Hide);

  if (!twoPlayers && !Settings::gameOver)
    schedule("selectOpMove", Random::range(2.0f, 3.0f), [this] { selectOpMove(); });

  if (twoPlayers) {
    pauseButton->setShown(true);
    if (ScreenObject* frame = meImage->parent() ? meImage->parent()->parent() : nullptr) frame->setShown(false);
    if (ScreenObject* frame = opponentImage->parent() ? opponentImage->parent()->parent() : nullptr)
      frame->setShown(false);
  } else {
    pauseButton->setShown(false);
    DisplayPhoto();
    startRoutine(showOpponentPortrait(opponentImage, opponent ? opponent->portrait : nullptr));
  }
  Settings::gameOver = false;
}

// The bars, the badges and the hands, placed by the screen's measures: at set-up and again
// whenever the screen changes size.
void GameControls::fitToScreen() {
  // Plain names, not a structured binding: clang 14 (the phone's) cannot capture one in a lambda.
  const GameResolution::Measures measures = GameResolution::current();
  const float a = measures.aspect, camWidth = measures.camWidth, camHeight = measures.camHeight;

  // With camHeight 5 and a bar 0.6 high, the bar sits at y = 5 - 0.6 - 0.65 = 3.75, and its badge
  // at 3.75 - 0.6 - 0.5 = 2.65.
  p1Healthbar->setPosition({-camWidth / 2, camHeight - p1BarHeight - 0.65f, 0});
  opponentHealthBar->setPosition({camWidth / 2, camHeight - opponentBarHeight - 0.65f, 0});
  auto placeBadge = [&](ScreenObject* badge, ScreenObject* bar, float barHeight) {
    badge->setLocalScale({0.3f * a, 0.3f * a, 0});
    Vec3 p = badge->position();
    badge->setPosition({p.x, bar->position().y - barHeight - 0.5f, p.z});
  };
  // The badges follow the bars because they take their height from the bar's new position. They
  // keep their own x.
  placeBadge(p1Sprite, p1Healthbar, p1BarHeight);
  placeBadge(selectedModeSprite, opponentHealthBar, opponentBarHeight);

  // The points that update's idle circling is worked out from. With camWidth 6 and a hand 2 wide,
  // rhPos.x is 7 and lhPos.x is -7.
  rhPos = {camWidth + rightHandWidth / 2, 0, 0};
  lhPos = {-leftHandWidth / 2 - camWidth, 0, 0};
  // During a shake or a strike the tweens hold the hands, so they are not sent back to their
  // resting places.
  if (idle) {
    rightHand->setPosition(rhPos);
    leftHand->setPosition(lhPos);
  }
}

// The hands' pictures are made for the screen's aspect, so that this scale gives them the width
// the screen calls for.
void GameControls::measureHands() {
  const float a = GameResolution::current().aspect;
  rightHand->setLocalScale({a, a, 0});
  leftHand->setLocalScale({a, a, 0});
  // Measured after the scale is set, so that the widths fit the hands as shown.
  rightHandWidth = width(rightHand);
  leftHandWidth = width(leftHand);
}

void GameControls::screenResized() {
  if (remakeHandPictures) {
    const SpriteRef paper = kagit, scissors = makas;
    const HandPictures remade = remakeHandPictures();
    defaultSprite = remade.fist;
    kagit = remade.paper;
    makas = remade.scissors;
    for (ScreenObject* hand : {leftHand, rightHand}) {
      SpriteRef& shown = hand->sprite()->sprite;
      shown = shown == paper ? kagit : shown == scissors ? makas : defaultSprite;
    }
    measureHands();
  }
  // Placed as the set-up placed them, under the screen's entrance scale, so the match looks as
  // one built at the new size would.
  ScreenObject& root = object();
  const Vec3 scale = root.localScale();
  root.setLocalScale(builtScale);
  fitToScreen();
  root.setLocalScale(scale);
  if (idle) return;
  // A shake holds the hands at the sides of the view, which have moved.
  const float camWidth = GameResolution::current().camWidth;
  rightHand->setPosition({camWidth / 2 + width(rightHand) / 2 - 1, rightHand->position().y, 0});
  leftHand->setPosition({-camWidth / 2 - width(leftHand) / 2 + 1, leftHand->position().y, 0});
}

// Away from a two-player match, the match waits on its pause screen, opened as the back key
// opens it (no advert while the player is not even looking).
void GameControls::appBackground() {
  if (Settings::gameMode != GameMode::TwoPlayers || !pauseScreen || pauseScreen->shownSelf()) return;
  // With the result on screen there is nothing left to pause.
  if (winnerScreen && winnerScreen->shownSelf()) return;
  showPauseScreen();
}

void GameControls::DisplayPhoto() { displayPlayer(meImage, meNameText, guestPlayerSpriteAvatar, noPhotoSprite); }

void GameControls::showP1Opponent() {
  if (Settings::gameMode != GameMode::TwoPlayers) return;
  GameResolution* res = GameResolution::live();
  if (!res) return;
  // Slides each badge to its side of the view, half its own width in from the edge. With camWidth
  // 6 and a badge 1 wide, the targets are x = -2.5 and 2.5.
  tween::moveX(*p1Sprite, width(p1Sprite) / 2 - res->camWidth / 2, 0.5f);
  tween::moveX(*selectedModeSprite, res->camWidth / 2 - width(selectedModeSprite) / 2, 0.5f);
}

// ---- choosing --------------------------------------------------------------------------------------

void GameControls::P1SelectMove(Move move) {
  // In a two-player match a set opponentMove means that the other side is ready, since
  // EnableButtons clears both moves for each round. Against a drawn opponent the last round's move
  // stays set, so isOpponentSelected has to tell whether this round's choice has been made.
  p1Move = move;
  isMeSelected = true;
  setButtonsEnabled(p1KeyButtons, false);
  if (Settings::gameMode == GameMode::TwoPlayers) {
    if (opponentMove) ShakeHands();
  } else if (isOpponentSelected) {
    ShakeHands();
  }
}

void GameControls::P1SelectMove(std::string_view move) {
  // A text that names no move is ignored, and the player can still choose.
  if (auto chosen = moveFromText(move)) P1SelectMove(*chosen);
}

void GameControls::OpponentSelectMove(std::string_view move) {
  if (auto chosen = moveFromText(move)) OpponentSelectMove(*chosen);
}

void GameControls::OpponentSelectMove(Move move) {
  opponentMove = move;
  // Tests p1Move directly, which works because the two-player match clears it between rounds.
  if (p1Move) ShakeHands();
  setButtonsEnabled(opponentKeyButtons, false);
}

void GameControls::selectOpMove() {
  log::info("Opponent Selected Move");
  SelectMove();
  isOpponentSelected = true;
  // Whichever side chooses second starts the shake. If the player has not chosen yet, P1SelectMove
  // starts it later.
  if (isMeSelected) ShakeHands();
}

void GameControls::SelectMove() { opponentMove = kMoves[static_cast<std::size_t>(Random::range(0, 3))]; }

// A chosen row is greyed out (half transparent) and stops taking presses; a new round
// brings it back.
void GameControls::setButtonsEnabled(ScreenObject* keyButtons, bool enabled) {
  // The buttons sit under the first child of the holder; without that child nothing is changed.
  ScreenObject* row = keyButtons ? keyButtons->child(0) : nullptr;
  if (!row) return;
  for (const auto& button : row->children()) {
    if (button->image()) button->image()->color = enabled ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 0.5f};
    // Only the components that handle presses are switched off, so the greyed button stays
    // visible.
    for (const auto& c : button->components())
      if (dynamic_cast<PointerHandler*>(c.get())) c->setEnabled(enabled);
  }
}

// ---- the shake, the reveal and the strike ---------------------------------------------------------

void GameControls::ShakeHands() {
  // Set before anything else so that update stops moving the hands, which would fight the tweens.
  idle = false;
  const float camWidth = GameResolution::current().camWidth;
  // Puts the inner edge of each hand one unit inside the view. With camWidth 6 and a hand 4 wide,
  // x = 3 + 2 - 1 = 4, so the edge is at 2.
  rightHand->setPosition({camWidth / 2 + width(rightHand) / 2 - 1, 0, 0});
  leftHand->setPosition({-camWidth / 2 - width(leftHand) / 2 + 1, 0, 0});

  constexpr float kSwing = 0.25f;
  // An even number of yoyo swings brings the hands back to where they began: three times up and
  // down, 6 * 0.25 = 1.5 seconds in all.
  constexpr int kSwings = 6;
  tween::rotateZ(*leftHand, 30, kSwing).loops(kSwings, LoopType::Yoyo).setEase(Ease::OutCirc);
  tween::moveY(*leftHand, 3, kSwing).loops(kSwings, LoopType::Yoyo).setEase(Ease::OutCirc);
  // The four tweens run for the same time, so the callbacks hang on one of them. On a second one
  // they would count each swing and start each reveal twice.
  tween::rotateZ(*rightHand, -30, kSwing)
      .loops(kSwings, LoopType::Yoyo)
      .setEase(Ease::OutCirc)
      .onStepComplete(*this, [this] { ShakeStarted(); })
      .onComplete(*this, [this] { ShakeFinished(); });
  tween::moveY(*rightHand, 3, kSwing).loops(kSwings, LoopType::Yoyo).setEase(Ease::OutCirc);
}

void GameControls::ShakeStarted() {
  // before runs from 0 to 5 in the first shake, and the sound plays at 1, 3 and 5, when the hands
  // are down again. Six swings a shake keep the count even, so the next shake starts in step
  // without a reset.
  int before = shakeCount++;
  if (before % 2 == 1) sound::play("shakeSound");
}

SpriteRef GameControls::spriteFor(std::optional<Move> move) const {
  if (move == Move::Paper) return kagit;
  if (move == Move::Scissors) return makas;
  return defaultSprite;
}

void GameControls::ShakeFinished() {
  sound::play("moveSound");
  leftHand->sprite()->sprite = spriteFor(p1Move);
  rightHand->sprite()->sprite = spriteFor(opponentMove);
  // The result is the winning hand itself, or null for a tie.
  ScreenObject* winner = Winner::Compare(p1Move, opponentMove, leftHand, rightHand);
  if (winner) {
    log::info(moveText(p1Move) + " " + moveText(opponentMove) + " - Winner is " + winner->name());
    Hit(winner);
  } else {
    log::info("TIE");
  }
  // Started after a tie too. Its wait of 1.5 seconds outlasts the strike of 0.3 and the crash
  // picture of 2 * 0.5, so the pictures are not reset in the middle of a blow.
  startRoutine(goIdle());
}

void GameControls::Hit(ScreenObject* winner) {
  const float camWidth = GameResolution::current().camWidth;
  ScreenObject* hand = nullptr;
  float targetX = 0;
  // The hand is told by its object name, so the names on the screen have to match letter for
  // letter, with the small h in righthand. Under any other name no blow lands.
  if (winner->name() == "leftHand") {
    hand = leftHand;
    targetX = -0.5f * camWidth;
  } else if (winner->name() == "righthand") {
    hand = rightHand;
    targetX = 0.5f * camWidth;
  } else {
    log::info("Tie");
    return;
  }
  // The damage waits for the end of the lunge. With camWidth 6 and a hand 4 wide, the left hand
  // goes from x = -4 to -3.
  tween::moveX(*hand, targetX, 0.3f).setEase(Ease::InExpo).onComplete(*this, [this, hand] { Vurdu(hand); });
}

std::string GameControls::painSound(const ScreenObject* hand) const {
  auto male = [] { return "pain" + std::to_string(Random::range(1, 11)); };
  auto female = [] { return "womanpain" + std::to_string(Random::range(1, 8)); };
  if (Settings::gameMode == GameMode::TwoPlayers) return male();
  if (hand == leftHand) return opponent && opponent->sex == "male" ? male() : female();
  return Settings::userGender && *Settings::userGender != "male" ? female() : male();
}

void GameControls::Vurdu(ScreenObject* hand) {
  sound::play(painSound(hand));

  const float a = GameResolution::current().aspect;
  if (!crashSprites.empty())
    crashImage->sprite()->sprite =
        crashSprites[static_cast<std::size_t>(Random::range(0, static_cast<int>(crashSprites.size())))];
  crashImage->setLocalScale({2 * a, 2 * a, 0});
  const float crashWidth = width(crashImage);
  const bool playerStruck = hand->name() != "leftHand";
  const float x = playerStruck ? rightHand->position().x - width(rightHand) + crashWidth / 2
                               : leftHand->position().x + width(leftHand) - crashWidth / 2;
  crashImage->setPosition({x, 0, 0});
  // With the screen shake switched off the blow lands without its flash and the camera's shake.
  if (Settings::device.shake)
    tween::scale(*crashImage, Vec3{0, 0, 0}, 0.5f).from().loops(2, LoopType::Yoyo).setEase(Ease::OutBounce);
  else
    crashImage->setLocalScale({0, 0, 0});
  BlowBuzz::blowLanded(playerStruck);

  if (!playerStruck) {
    sound::play(moveText(p1Move) + "Sound");
    opponentHealthBar->getComponent<HealthBar>()->getDemage();
    ++opDemageCount;
  } else {
    sound::play(moveText(opponentMove) + "Sound");
    p1Healthbar->getComponent<HealthBar>()->getDemage();
    ++p1DemageCount;
  }
  if (p1DemageCount == Settings::healthScaleStep)
    ShowWinner(Side::Opponent);
  else if (opDemageCount == Settings::healthScaleStep)
    ShowWinner(Side::PlayerOne);

  if (Settings::device.shake) tween::shakeCamera(0.5f, 1.0f, 10, 90.0f, true);
}

Routine GameControls::goIdle() {
  co_await wait(1.5f);
  leftHand->sprite()->sprite = defaultSprite;
  rightHand->sprite()->sprite = defaultSprite;
  EnableButtons();
  idle = true;
  // These flags mark the choices of one round. Left set, they would let the next choice start a
  // shake before the other side had chosen.
  isOpponentSelected = false;
  isMeSelected = false;
  // An x scale of 1 is a full time bar; update drains it from there.
  meTimeBarHolder->setLocalScale({1, 1, 0});
  opponentTimeBarHolder->setLocalScale({1, 1, 0});
  // Each round schedules the drawn opponent's next choice, until the match is over.
  if (Settings::gameMode == GameMode::DrawnOpponent && !Settings::gameOver)
    schedule("selectOpMove", Random::range(0.1f, 1.5f), [this] { selectOpMove(); });
}

void GameControls::EnableButtons() {
  setButtonsEnabled(p1KeyButtons, true);
  // Against a drawn opponent the moves stay as they were, and the round is tracked by the selected
  // flags instead. The opponent's buttons are hidden in that mode.
  if (Settings::gameMode == GameMode::DrawnOpponent) return;
  setButtonsEnabled(opponentKeyButtons, true);
  p1Move.reset();
  opponentMove.reset();
}

// ---- the end of the match -------------------------------------------------------------------------

void GameControls::ShowWinner(Side v) {
  p1KeyButtons->setShown(false);
  opponentKeyButtons->setShown(false);
  const bool twoPlayers = Settings::gameMode == GameMode::TwoPlayers;
  const ResultKey key = v == Side::PlayerOne ? ResultKey::P1 : twoPlayers ? ResultKey::P2 : ResultKey::Cpu;
  if (winnerScreen)
    if (auto* screen = winnerScreen->getComponent<WinnerScreen>()) screen->showWinnerScreen(key);
  if (PlayerStatsFile* stats = PlayerStatsFile::instance) stats->recordMatch(Settings::gameMode, key == ResultKey::P1);
  if (!twoPlayers && v == Side::PlayerOne) {
    sound::play("victorySound");
    if (SaveManager* saves = SaveManager::instance) saves->changeCoins(2 * Settings::rewardCoin);
  }
  if (twoPlayers) sound::play("victorySound");
}

// ---- each frame ----------------------------------------------------------------------------------

void GameControls::update() {
  if (Input::pressed(Key::Back)) onBackKey();
  if (idle) {
    aci += 0.05f;
    rightHand->setPosition({0.5f * std::cos(aci) + 0.5f * rhPos.x - 1, 0.5f * std::sin(aci) + rhPos.y, 0});
    leftHand->setPosition({0.5f * std::sin(aci) + 0.5f * lhPos.x + 1, 0.5f * std::cos(aci) + lhPos.y, 0});
  }
  const bool timed = Settings::gameMode == GameMode::DrawnOpponent && !Settings::gameOver;
  auto drain = [](ScreenObject* bar) {
    Vec3 s = bar->localScale();
    bar->setLocalScale({s.x - 0.1f * Time::deltaTime(), 1, 0});
  };
  if (!isMeSelected && timed) drain(meTimeBarHolder);
  if (!isOpponentSelected && timed) drain(opponentTimeBarHolder);
  if (meTimeBarHolder->localScale().x <= 0 && !Settings::gameOver) {
    meTimeBarHolder->setLocalScale({0.0035f, 1, 0});
    LoseMatch();
  }
}

void GameControls::LoseMatch() {
  Settings::gameOver = true;
  ShowWinner(Side::Opponent);
  isMeSelected = true;
}

// ---- the pause screen and leaving the match -------------------------------------------------------

void GameControls::showWarning(const std::string& warningText, bool offersAdvert) {
  if (!warningCanvas) return;
  if (auto* warning = warningCanvas->getComponent<WarningCanvas>()) warning->Init(warningText, offersAdvert);
}

PauseScreen* GameControls::pauseOverlay() const {
  // Null both when there is no pause screen and when it lacks the component, so callers need a
  // single test.
  return pauseScreen ? pauseScreen->getComponent<PauseScreen>() : nullptr;
}

void GameControls::showPauseScreen() {
  if (PauseScreen* pause = pauseOverlay()) pause->showPauseScreen();
}

void GameControls::ResumeGame() {
  if (PauseScreen* pause = pauseOverlay()) pause->ResetPosition();
}

// The back key closes the topmost pop-up: the give-up card (as its no does), a warning, then
// the result screen (it goes home) or the pause screen (as the resume button does). With none
// open, in the two-player match it pauses as the pause button does, its interstitial included;
// against a drawn opponent it asks on the give-up card whether the player gives up, since the
// pause screen would not stop the time bar.
void GameControls::onBackKey() {
  if (Settings::adShowing) return;  // the advert takes the back key itself
  if (giveUpCard && giveUpCard->shownSelf()) {
    askGiveUp();
    return;
  }
  if (warningCanvas && warningCanvas->shownSelf()) {
    if (auto* warning = warningCanvas->getComponent<WarningCanvas>()) warning->Hide();
    return;
  }
  if (winnerScreen && winnerScreen->shownSelf()) {
    GoHome();
    return;
  }
  if (!pauseScreen) return;
  if (pauseScreen->shownSelf()) {
    ResumeGame();
    if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition(AdManager::BannerCommand::Hide);
    return;
  }
  if (Settings::gameMode == GameMode::TwoPlayers) TagActions::run("pauseButton", nullptr);
  if (Settings::gameMode == GameMode::DrawnOpponent && !Settings::gameOver) askGiveUp();
}

// The card holds the game clock, and with it the time bars, the opponent's choice and the round
// under way; its own pop-in runs on the unscaled clock.
void GameControls::askGiveUp() {
  QuestionCard* card = giveUpCard ? giveUpCard->getComponent<QuestionCard>() : nullptr;
  if (!card) return;
  if (card->isOpen()) {
    card->answer(false);
    return;
  }
  Time::setRate(0);
  card->Open();
}

void GameControls::GiveUp() {
  Time::setRate(1);
  if (Settings::gameOver) return;
  log::info("The player gives up the match");
  // The round under way ends here: no blow lands after the result.
  cancelScheduled("selectOpMove");
  for (ScreenObject* hand : {leftHand, rightHand}) tween::killAll(*hand);
  LoseMatch();
}

void GameControls::KeepPlaying() { Time::setRate(1); }

void GameControls::GoHome() {
  // gameOver lives in Settings and not in this object, so it would carry over into the next match
  // if it were not cleared.
  Settings::gameOver = false;
  Screens::load("WelcomeScene");
}

void GameControls::ReplayGame() {
  // Cleared before the load because setUp reads it to decide whether to schedule the drawn
  // opponent's first choice.
  Settings::gameOver = false;
  Screens::load("GameScreen");
}

}  // namespace rps
