#include "profile/PlayerStats.h"

#include <limits>

namespace rps {
namespace {

void countOne(std::int32_t& count) {
  if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

}  // namespace

void PlayerStats::recordMatch(GameMode mode, bool won) {
  ModeStats& s = of(mode);
  countOne(s.matches);
  if (won) {
    countOne(s.wins);
    countOne(s.streak);
    if (s.streak > s.bestStreak) s.bestStreak = s.streak;
  } else {
    countOne(s.losses);
    s.streak = 0;
  }
}

}  // namespace rps
