#pragma once
// The header's coin counter in motion: when the purse changes on the menu, coins fly to the
// counter's coin (a gain: from the middle of the view) or away from it (a cost: to the middle,
// fading), and the number counts from the old sum to the new one while they land, one coin
// after another. The number always ends on the new sum; a second change while one runs counts
// on from the number shown. While it counts, the counter is drawn on `raisedLayer`, above the dim
// of an open panel, and goes back to its own layer when the count ends.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Scene.h"

namespace rps {

class CoinCounter : public Component {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& number;
    ScreenObject& coin;
  };
  explicit CoinCounter(const References& references) : number(&references.number), coin(&references.coin) {}

  // Set with the screen: the label of the number, the counter's coin and the coins that fly,
  // hidden until a change, on a layer above every panel.
  ScreenObject* number = nullptr;
  ScreenObject* coin = nullptr;
  std::vector<ScreenObject*> flyingCoins;
  std::optional<int> raisedLayer;

  // Each coin's flight, and the time between two coins' starts (game seconds).
  static constexpr float kFlight = 0.5f;
  static constexpr float kStagger = 0.06f;

  // The purse went from `before` to `after`.
  void countTo(std::int32_t before, std::int32_t after);
  // What the number shows now.
  std::int32_t shown() const { return shown_; }
  bool counting() const { return elapsed_ >= 0; }

  void created() override;
  void update() override;

 private:
  void fly(ScreenObject& flying, int index, bool gain);
  void show(std::int32_t sum);
  float lastLanding() const;

  std::int32_t from_ = 0;
  std::int32_t to_ = 0;
  std::int32_t shown_ = 0;
  float elapsed_ = -1;  // game seconds since the change; negative while nothing counts
  std::optional<int> restingLayer_;
};

}  // namespace rps
