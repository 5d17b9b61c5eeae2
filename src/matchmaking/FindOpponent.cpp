#include "matchmaking/FindOpponent.h"

#include <algorithm>

#include "matchmaking/FeedAddress.h"
#include "matchmaking/FeedReader.h"
#include "matchmaking/VS.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "presentation/AudioManager.h"
#include "presentation/GameResolution.h"
#include "profile/PlayerPicture.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {
namespace {

constexpr float kPictureSpacing = 100;  // layout units between two pictures of the column
constexpr float kReentryAbove = 105;    // a picture above this anchored y re-enters at the bottom
constexpr float kGlidePerSecond = 0.035f;
// With fewer candidates than this the draw from 1 to n - 2 is empty; the search asks again.
constexpr std::size_t kFewestPictures = 3;
// A candidate's picture is kept at most this many pixels a side, the size the column draws it
// at on the tallest phones (86 layout units at 2.34 pixels each). Its textures, and what the
// device keeps to make them again, then stay below 2 x 110 x 200 x 200 x 4 bytes (34 MiB)
// whatever the feed serves.
constexpr int kCandidatePixels = 200;

std::size_t liveChildren(const ScreenObject& o) {
  return static_cast<std::size_t>(
      std::count_if(o.children().begin(), o.children().end(), [](const auto& c) { return !c->destroyed(); }));
}

}  // namespace

FindOpponent::FindOpponent(const References& references)
    : panel(&references.panel),
      opImage(&references.opImage),
      meImage(&references.meImage),
      meFlag(&references.meFlag),
      opponentFlag(&references.opponentFlag),
      holder(&references.holder),
      meNameText(&references.meNameText),
      opponentNameText(&references.opponentNameText),
      flagAtlas(references.flagAtlas),
      cancelButton(&references.cancelButton),
      searchingIndicator(&references.searchingIndicator),
      noOpponentText(&references.noOpponentText),
      guestPlayerSpriteAvatar(references.guestPlayerSpriteAvatar),
      noPhotoSprite(references.noPhotoSprite) {}

void FindOpponent::created() {
  if (panel && panel->image()) panelAlpha_ = panel->image()->color.a;
  if (panel && panel->childCount() > 1) contentPlace_ = panel->child(1)->localPosition();
}

// ---- opening and closing ---------------------------------------------------------------------

void FindOpponent::Init() {
  restOpening();
  panel->setShown(true);
  tween::fade(*panel, 0, 0.5f).from();
  if (ScreenObject* content = panel->childCount() > 1 ? panel->child(1) : nullptr) {
    GameResolution* measures = GameResolution::live();
    float camHeight = measures ? measures->camHeight : 0;
    tween::moveY(*content, camHeight, 0.5f).setEase(Ease::OutBack).delay(0.5f).from();
  }
  startSearching();
}

// A panel opened again while its opening still ran starts from where the opening ends.
void FindOpponent::restOpening() {
  tween::killAll(*panel);
  if (panel->image()) panel->image()->color.a = panelAlpha_;
  if (panel->childCount() > 1) {
    tween::killAll(*panel->child(1));
    panel->child(1)->setLocalPosition(contentPlace_);
  }
}

void FindOpponent::startSearching() {
  // A search still running (the panel opened twice) ends first, so only one chain runs.
  endFeed();
  retries_.reset();
  showSearching(true);
  opponentFlag->setShown(false);
  opponentImages = {};
  DisplayPhoto();
  opponentUsers = std::make_shared<std::vector<OpponentUser>>();
  startRoutine(loadOpponent());
  showFlags();
  sound::play("searchingOpponent");
}

void FindOpponent::stopSearching() {
  // From the choice on the fee is taken and the versus screen is on its way.
  if (selectNow) return;
  endFeed();
  elapsedTime = 0;
  sound::stop("searchingOpponent");
  panel->setShown(false);
}

// Ends the request, the downloads and the pending choice, and empties the column.
void FindOpponent::endFeed() {
  if (request_) request_->cancel();
  request_.reset();
  portraits_.cancelAll();
  stopRoutines();
  cancelScheduled("selectOpponent");
  cancelScheduled("searchAgain");
  loadFinished = false;
  selectNow = false;
  count = 0;
  h = 0;
  opponentImages.clear();
  if (opponentUsers) opponentUsers->clear();
  opponentInfos.clear();
  drawn.reset();
  for (const auto& picture : holder->children()) picture->destroy();
}

// ---- the player's side -----------------------------------------------------------------------

void FindOpponent::DisplayPhoto() { displayPlayerPhoto(meImage, guestPlayerSpriteAvatar, noPhotoSprite); }

void FindOpponent::showFlags() {
  setFlag(meFlag, text::toLowerForDevice(Settings::meCountryCode.value_or("")));
  meNameText->text()->text = Utils::StringReplace(Settings::userName.value_or(""));
}

void FindOpponent::setFlag(ScreenObject* flag, const std::string& code) {
  flag->image()->sprite = flagAtlas ? flagAtlas(code) : nullptr;
  if (flag->image()->sprite) flag->setNativeSize();
}

// ---- the feed --------------------------------------------------------------------------------

Routine FindOpponent::loadOpponent() {
  request_ = web::getText(FeedAddress::opponentsUrl());
  WebRequestRef request = request_;
  co_await waitFor(request);
  if (request->state() == WebRequest::State::Cancelled) co_return;
  if (!request->succeeded()) {
    log::error("error");
    co_return;
  }
  std::string why;
  std::optional<JsonObjects> response = FeedReader::read(request->text(), why);
  if (!response) {
    log::error("The opponent list cannot be read: " + why);
    co_return;
  }
  if (!response->results) {
    log::error("The opponent list carries no results");
    co_return;
  }
  opponentInfos = std::move(*response->results);
  filterInfos();
}

void FindOpponent::filterInfos() {
  std::size_t incomplete = 0;
  for (const Result& person : opponentInfos) {
    // A person without a birth date is not known to be young, and one without a picture
    // address could never fill its place in the column: neither becomes a candidate.
    if (!person.dob.date || person.picture.large.value_or("").empty()) {
      ++incomplete;
      continue;
    }
    if (person.dob.age > 25) continue;
    OpponentUser user;
    user.imageURL = person.picture.large;
    user.name = person.name.first;
    user.nat = person.nat;
    user.sex = person.gender;
    opponentUsers->push_back(std::move(user));
  }
  if (incomplete > 0)
    log::warning(incomplete == 1 ? "1 person without a birth date or a picture address was passed over"
                                 : std::to_string(incomplete) +
                                       " persons without a birth date or a picture address were passed over");
  for (std::size_t i = 0; i < opponentUsers->size(); ++i) (*opponentUsers)[i].id = static_cast<int32_t>(i);
  if (opponentUsers->size() < kFewestPictures) {
    log::warning(opponentUsers->size() == 1
                     ? std::string("Only 1 young opponent found")
                     : "Only " + std::to_string(opponentUsers->size()) + " young opponents found");
    askAgainLater();
    // The few that came scroll past meanwhile; no draw is made from them.
    if (opponentUsers->empty() || retries_.exhausted()) return;
  }
  startRoutine(loadUserImages());
}

// Every candidate's portrait is asked for at once (the web client bounds how many download
// together); each is placed as soon as it and every candidate before it have come, so the column
// fills in candidate order.
Routine FindOpponent::loadUserImages() {
  for (std::size_t k = static_cast<std::size_t>(count); k < opponentUsers->size(); ++k)
    portraits_.add(web::getImage((*opponentUsers)[k].imageURL.value_or(""), kCandidatePixels));
  while (!portraits_.empty()) {
    WebRequestRef request = portraits_.takeFirst();
    co_await waitFor(request);
    if (request->state() == WebRequest::State::Cancelled) co_return;
    if (!request->succeeded() || !request->texture()) {
      portraits_.cancelAll();
      log::error("Imaj yüklemede hata oluştu!");
      co_return;
    }
    placePicture(request->texture());
  }
  h = kPictureSpacing * static_cast<float>(opponentImages.size()) - kPictureSpacing;
  loadFinished = true;
  if (opponentUsers->size() >= kFewestPictures)
    schedule("selectOpponent", static_cast<float>(Random::range(3, 7)), [this] { selectOpponent(); });
}

void FindOpponent::placePicture(const TextureRef& texture) {
  ScreenObject& picture = ScreenObject::clone(*opImage, holder);
  picture.setName("opponent" + std::to_string(count));
  picture.setShown(true);
  picture.setPosition({0, 0, 0});
  picture.setLocalRotation(0);
  picture.setLocalScale({1, 1, 1});
  picture.image()->sprite =
      makeSprite(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, 0, 0);
  picture.setAnchoredPosition({0, -kPictureSpacing * static_cast<float>(count)});
  opponentImages.push_back(&picture);
  ++count;
}

// Too few candidates to draw from: a new batch is asked for after a growing pause, a bounded
// number of times.
void FindOpponent::askAgainLater() {
  if (retries_.exhausted()) {
    giveUp();
    return;
  }
  schedule("searchAgain", retries_.nextPause(), [this] { searchAgain(); });
}

// The column empties and the new request goes out at once.
void FindOpponent::searchAgain() {
  endFeed();
  const int32_t attempt = retries_.take();
  log::warning("Searching again for opponents (" + std::to_string(attempt) + " of " +
               std::to_string(SearchRetries::kMostTries) + ")");
  opponentUsers = std::make_shared<std::vector<OpponentUser>>();
  startRoutine(loadOpponent());
}

// The search stops asking; the panel waits with its cancel button and says no opponent was
// found.
void FindOpponent::giveUp() {
  log::warning("No opponent found after " + std::to_string(SearchRetries::kMostTries) +
               " more tries; the search waits to be cancelled");
  showSearching(false);
  sound::stop("searchingOpponent");
}

void FindOpponent::showSearching(bool searching) {
  if (searchingIndicator) searchingIndicator->setShown(searching);
  if (noOpponentText) noOpponentText->setShown(!searching);
}

// ---- the column and the choice ---------------------------------------------------------------

void FindOpponent::update() {
  float dt = Time::deltaTime();
  if (loadFinished) {
    for (ScreenObject* picture : opponentImages) {
      Vec3 p = picture->position();
      picture->setPosition({p.x, p.y + ySpeed * dt, 0});
      Vec2 anchored = picture->anchoredPosition();
      if (anchored.y > kReentryAbove) picture->setAnchoredPosition({anchored.x, -h});
    }
  }
  if (selectNow) {
    elapsedTime += dt;
    float t = std::clamp(elapsedTime * kGlidePerSecond, 0.0f, 1.0f);
    Vec2 current = holder->anchoredPosition();
    holder->setAnchoredPosition(current + (selectedOpPos - current) * t);
  }
}

void FindOpponent::selectOpponent() {
  loadFinished = false;
  std::size_t n = liveChildren(*holder);
  int p = Random::range(1, static_cast<int>(n) - 1);
  log::info("Random :" + std::to_string(p));
  const OpponentUser& chosen = (*opponentUsers)[static_cast<std::size_t>(p)];
  const ScreenObject* picture = holder->child(static_cast<std::size_t>(p));
  selectedOpPos = {0, -picture->anchoredPosition().y};
  std::string nat = text::toLowerInvariant(chosen.nat.value_or(""));
  log::info("NAT :" + nat);
  setFlag(opponentFlag, nat);
  SpriteRef portrait = picture->image() ? picture->image()->sprite : nullptr;
  drawn = DrawnOpponent{Utils::StringReplace(chosen.name.value_or("")), chosen.nat.value_or(""),
                        chosen.sex.value_or(""), portrait ? portrait->texture : nullptr};
  opponentNameText->text()->text = drawn->name;
  opponentFlag->setShown(true);
  selectNow = true;
  cancelButton->setShown(false);
  sound::stop("searchingOpponent");
  if (SaveManager* saves = SaveManager::instance) {
    saves->changeCoins(-Settings::playabledLimit);
  } else {
    log::error("The entry fee cannot be taken: no save manager is running");
  }
  schedule("showVS", 2.5f, [this] { showVS(); });
}

void FindOpponent::showVS() {
  VS* versus = VS::live();
  if (!versus) {
    log::error("No versus screen to show");
    return;
  }
  if (Settings::gameMode == GameMode::DrawnOpponent && drawn) versus->setNames(*drawn);
  versus->showVS();
}

}  // namespace rps
