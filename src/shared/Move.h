#pragma once
// The three moves of a round. Each has the game's own text ("tas", "kagit", "makas"), which
// the log lines carry and the names of the moves' sounds begin with.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rps {

enum class Move { Rock, Paper, Scissors };

inline constexpr std::array<Move, 3> kMoves{Move::Rock, Move::Paper, Move::Scissors};

inline const char* moveText(Move move) {
  switch (move) {
    case Move::Rock:
      return "tas";
    case Move::Paper:
      return "kagit";
    case Move::Scissors:
      return "makas";
  }
  return "";
}

// The move a text names; empty for any other text.
inline std::optional<Move> moveFromText(std::string_view text) {
  for (Move move : kMoves)
    if (text == moveText(move)) return move;
  return std::nullopt;
}

// Rock beats scissors, scissors beat paper, paper beats rock.
inline bool beats(Move a, Move b) {
  return (a == Move::Rock && b == Move::Scissors) || (a == Move::Paper && b == Move::Rock) ||
         (a == Move::Scissors && b == Move::Paper);
}

// The text of a chosen move, or "" while none is chosen.
inline std::string moveText(const std::optional<Move>& move) { return move ? moveText(*move) : ""; }

}  // namespace rps
