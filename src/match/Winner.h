#pragma once
// Decides a pair of moves: rock ("tas") beats scissors ("makas"), scissors beat paper
// ("kagit"), paper beats rock.
#include <optional>
#include <string>

#include "shared/Move.h"

namespace rps {

class ScreenObject;

class Winner {
 public:
  // p1 when p1move wins, op when opponentmove wins, null for a tie or a missing move.
  static ScreenObject* Compare(std::optional<Move> p1move, std::optional<Move> opponentmove, ScreenObject* p1,
                               ScreenObject* op);
  // The same for the moves' texts; any other text is no move.
  static ScreenObject* Compare(const std::optional<std::string>& p1move, const std::optional<std::string>& opponentmove,
                               ScreenObject* p1, ScreenObject* op);
};

}  // namespace rps
