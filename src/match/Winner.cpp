#include "match/Winner.h"

namespace rps {
namespace {
bool beats(const std::string& a, const std::string& b) {
  return (a == "tas" && b == "makas") || (a == "kagit" && b == "tas") || (a == "makas" && b == "kagit");
}
}  // namespace

ScreenObject* Winner::Compare(const std::optional<std::string>& p1move, const std::optional<std::string>& opponentmove,
                              ScreenObject* p1, ScreenObject* op) {
  if (!p1move || !opponentmove) return nullptr;
  if (beats(*p1move, *opponentmove)) return p1;
  if (beats(*opponentmove, *p1move)) return op;
  return nullptr;
}

}  // namespace rps
