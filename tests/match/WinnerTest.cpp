/*
 * Checks who wins a round for the nine pairings of tas, kagit and makas, and that a missing,
 * unknown, empty or differently cased move gives no winner. Winner::Compare receives both moves
 * with two scene objects and answers with a pointer to one of them, or null.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "match/Winner.h"
#include "platform/Scene.h"

namespace rps {
namespace {

struct Case {
  std::optional<std::string> p1, op;
  int expected;  // 1: p1, 2: op, 0: no winner
};

TEST(WinnerCompare, DecidesEveryPairOfMoves) {
  Runtime::reset();
  ScreenObject& p1 = ScreenObject::create("leftHand");
  ScreenObject& op = ScreenObject::create("righthand");
  const Case cases[] = {
      {"tas", "makas", 1},      {"tas", "kagit", 2},
      {"kagit", "tas", 1},      {"kagit", "makas", 2},
      {"makas", "kagit", 1},    {"makas", "tas", 2},
      {"tas", "tas", 0},        {"kagit", "kagit", 0},
      {"makas", "makas", 0},    {std::nullopt, "tas", 0},
      {"tas", std::nullopt, 0}, {"TAS", "makas", 0},
      {"rock", "makas", 0},     {"", "", 0},
  };
  for (const Case& c : cases) {
    ScreenObject* winner = Winner::Compare(c.p1, c.op, &p1, &op);
    // The check is on identity: tas against kagit must return &op itself.
    ScreenObject* expected = c.expected == 1 ? &p1 : c.expected == 2 ? &op : nullptr;
    EXPECT_EQ(winner, expected) << c.p1.value_or("<null>") << " vs " << c.op.value_or("<null>");
  }
}

}  // namespace
}  // namespace rps
