#pragma once
// Which game pad plays which side of a match. Against a drawn opponent the first pad plays
// player one. In a two-player match two pads play one side each, the first pad player one;
// with one pad the keyboard keeps player one (keys A, S, D) and the pad plays player two.
#include <optional>
#include <vector>

#include "shared/GameMode.h"

namespace rps::PadSeats {

enum class Side { PlayerOne, PlayerTwo };

// The slot of the pad that plays `side`, none when no pad does. `connectedPads`: the slots of
// the pads plugged in, lowest first.
std::optional<int> padFor(Side side, GameMode gameMode, const std::vector<int>& connectedPads);

}  // namespace rps::PadSeats
