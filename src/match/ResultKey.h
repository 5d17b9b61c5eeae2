#pragma once
// Who won a match, as the match hands it to the result overlay: the player ("p1"), the second
// player of a two-player match ("p2") or the drawn opponent ("cpu"). The numbers are the
// places of the winners' pictures on the result overlay.
#include <cstddef>

namespace rps {

enum class ResultKey : std::size_t { Cpu = 0, P1 = 1, P2 = 2 };

}  // namespace rps
