#include "matchmaking/MatchOpponent.h"

#include <utility>

namespace rps {

void MatchOpponent::handOver(std::optional<DrawnOpponent> opponent) {
  if (MatchOpponent* before = live()) before->object().destroy();
  if (!opponent) return;
  ScreenObject& carrier = ScreenObject::create("MatchOpponent");
  carrier.keepAcrossScreens();
  carrier.addComponent<MatchOpponent>(std::move(*opponent)).publishReplacing();
}

const DrawnOpponent* MatchOpponent::current() {
  const MatchOpponent* carried = live();
  return carried && !carried->object().destroyed() ? &carried->opponent : nullptr;
}

}  // namespace rps
