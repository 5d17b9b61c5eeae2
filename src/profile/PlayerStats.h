#pragma once
// How the player has done, for each game mode: matches played, won and lost, the winning streak
// running now and the best one. Kept in a file of its own beside the save (PlayerStatsFile),
// never in the save record. In a match of two players on one device the player is player one.
#include <array>
#include <cstdint>

#include "shared/GameMode.h"

namespace rps {

struct ModeStats {
  std::int32_t matches = 0;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::int32_t streak = 0;  // wins in a row, up to the last match
  std::int32_t bestStreak = 0;

  bool operator==(const ModeStats&) const = default;
};

struct PlayerStats {
  std::array<ModeStats, 2> modes;  // by the mode's number

  ModeStats& of(GameMode mode) { return modes[static_cast<std::size_t>(gameModeNumber(mode))]; }
  const ModeStats& of(GameMode mode) const { return modes[static_cast<std::size_t>(gameModeNumber(mode))]; }
  // Counts one ended match of `mode`; the counts stop at the top of their 32 bits.
  void recordMatch(GameMode mode, bool won);

  bool operator==(const PlayerStats&) const = default;
};

}  // namespace rps
