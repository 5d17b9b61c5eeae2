#include "presentation/CoinCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Time.h"
#include "platform/Tween.h"
#include "presentation/Label.h"

namespace rps {
namespace {

// Where the coins of a change gather, in world units: a little below the middle of the view, each
// coin at its own place on a small ring so that they do not fly as one.
Vec3 gatheringPlace(int index) {
  const float angle = static_cast<float>(index) * 2.4f;
  return {0.6f * std::cos(angle), -0.4f + 0.45f * std::sin(angle), 0};
}

}  // namespace

void CoinCounter::created() {
  for (ScreenObject* flying : flyingCoins) flying->setShown(false);
}

float CoinCounter::lastLanding() const {
  const int coins = std::max(1, static_cast<int>(flyingCoins.size()));
  return kFlight + kStagger * static_cast<float>(coins - 1);
}

void CoinCounter::countTo(std::int32_t before, std::int32_t after) {
  if (!counting()) restingLayer_ = object().sortingLayer;
  if (raisedLayer) object().sortingLayer = raisedLayer;
  from_ = counting() ? shown_ : before;
  to_ = after;
  elapsed_ = 0;
  show(from_);
  const bool gain = after >= before;
  for (std::size_t i = 0; i < flyingCoins.size(); ++i) fly(*flyingCoins[i], static_cast<int>(i), gain);
}

void CoinCounter::fly(ScreenObject& flying, int index, bool gain) {
  tween::killAll(flying);
  const Vec3 counter = coin->position();
  const Vec3 gathering = gatheringPlace(index);
  flying.setPosition(gain ? gathering : counter);
  flying.setLocalScale({1, 1, 1});
  if (flying.image()) flying.image()->color.a = 1;
  flying.setShown(true);
  const float delay = kStagger * static_cast<float>(index);
  ScreenObject* landing = coin;
  tween::scale(flying, 0.0f, 0.2f).from().delay(delay).setEase(Ease::OutBack);
  Tween move = tween::move(flying, gain ? counter : gathering, kFlight)
                   .setEase(gain ? Ease::InQuad : Ease::OutQuad)
                   .delay(delay)
                   .onComplete(*this, [&flying, landing, gain] {
                     flying.setShown(false);
                     if (!gain) return;
                     // The counter's coin bumps as each coin lands in it.
                     tween::killAll(*landing);
                     landing->setLocalScale({1, 1, 1});
                     tween::scale(*landing, 1.2f, 0.08f).loops(2, LoopType::Yoyo);
                   });
  if (!gain) tween::fade(flying, 0, kFlight).delay(delay);
}

void CoinCounter::update() {
  if (!counting()) return;
  elapsed_ += Time::deltaTime();
  // The number moves while the coins land: from the first landing to the last.
  const float t = std::clamp((elapsed_ - kFlight) / (lastLanding() - kFlight + 1e-6f), 0.0f, 1.0f);
  if (t >= 1) {
    elapsed_ = -1;
    object().sortingLayer = restingLayer_;
    show(to_);
    return;
  }
  const double sum = static_cast<double>(from_) + (static_cast<double>(to_) - from_) * t;
  show(static_cast<std::int32_t>(std::lround(sum)));
}

void CoinCounter::show(std::int32_t sum) {
  shown_ = sum;
  setText(number, std::to_string(sum));
}

}  // namespace rps
