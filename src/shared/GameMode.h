#pragma once
// How a match is played: against an opponent drawn from the feed, or by two players on one
// device. The command line and the test tables name a mode by its number, 0 or 1.
#include <optional>

namespace rps {

enum class GameMode { DrawnOpponent = 0, TwoPlayers = 1 };

// The mode a number names: 0 or 1; empty for any other number.
inline std::optional<GameMode> gameModeFromNumber(int number) {
  if (number == 0) return GameMode::DrawnOpponent;
  if (number == 1) return GameMode::TwoPlayers;
  return std::nullopt;
}

inline int gameModeNumber(GameMode mode) { return static_cast<int>(mode); }

}  // namespace rps
