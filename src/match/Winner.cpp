/*
 * Parses move texts into optional moves and asks beats() in both directions, so unknown text ends
 * as null just like a missing move.
 */
#include "match/Winner.h"

namespace rps {
namespace {
std::optional<Move> parsed(const std::optional<std::string>& text) { return text ? moveFromText(*text) : std::nullopt; }
}  // namespace

ScreenObject* Winner::Compare(std::optional<Move> p1move, std::optional<Move> opponentmove, ScreenObject* p1,
                              ScreenObject* op) {
  if (!p1move || !opponentmove) return nullptr;
  if (beats(*p1move, *opponentmove)) return p1;
  // With rock against paper the first test fails and this one returns op.
  if (beats(*opponentmove, *p1move)) return op;
  return nullptr;
}

ScreenObject* Winner::Compare(const std::optional<std::string>& p1move, const std::optional<std::string>& opponentmove,
                              ScreenObject* p1, ScreenObject* op) {
  return Compare(parsed(p1move), parsed(opponentmove), p1, op);
}

}  // namespace rps
