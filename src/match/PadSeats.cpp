/*
 * Picks a pad by its place in the list, not by slot number: with slots 2 and 5, player two of a
 * two-player match gets 5.
 */
#include "match/PadSeats.h"

namespace rps::PadSeats {

std::optional<int> padFor(Side side, GameMode gameMode, const std::vector<int>& connectedPads) {
  if (connectedPads.empty()) return std::nullopt;
  if (gameMode != GameMode::TwoPlayers)
    return side == Side::PlayerOne ? std::optional<int>(connectedPads[0]) : std::nullopt;
  if (connectedPads.size() == 1) return side == Side::PlayerTwo ? std::optional<int>(connectedPads[0]) : std::nullopt;
  return connectedPads[side == Side::PlayerOne ? 0 : 1];
}

}  // namespace rps::PadSeats
