#pragma once
// The drawn opponent on its way from the versus screen to the match screen and its rematches:
// a record on an object kept across screens, replaced by the next hand-over. The match screen's
// assembly reads it; nothing else does.
#include <optional>

#include "platform/Scene.h"
#include "shared/DrawnOpponent.h"

namespace rps {

class MatchOpponent : public Component, public Published<MatchOpponent> {
 public:
  explicit MatchOpponent(DrawnOpponent drawn) : opponent(std::move(drawn)) {}

  // The opponent of the matches from the next screen load on, in place of the one before;
  // nullopt leaves none (a match of two players, or one started without a search).
  static void handOver(std::optional<DrawnOpponent> opponent);
  // The opponent handed over last, or null.
  static const DrawnOpponent* current();

  const DrawnOpponent opponent;
};

}  // namespace rps
