/*
 * Checks the geometry behind focus moves on plain rectangles, with no engine running. The
 * functions take a list of boxes and answer with an index into that list, or with nothing when no
 * box qualifies. A box is given by its left and lower edges, width and height, with y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include "menu/FocusOrder.h"

namespace rps {
namespace {

using FocusOrder::Direction;

// A menu-like layout: a wide label and an arrow in one row, a start button below, two round
// buttons at the bottom.
const std::vector<Rect> kMenu = {
    {-2.3f, -0.75f, 3.8f, 0.9f},  // 0 label
    {1.55f, -0.75f, 0.9f, 0.9f},  // 1 arrow
    {-1.6f, -2.4f, 3.2f, 1.3f},   // 2 start
    {-1.45f, -3.7f, 1.0f, 1.0f},  // 3 profile
    {0.45f, -3.7f, 1.0f, 1.0f},   // 4 coins
};

// The answer counts within the list passed in: with boxes 4, 3 and 2 given in that order, the
// start box is index 2 because it is third there.
TEST(FocusOrderTest, TheFirstFocusIsTheTopRowsLeftmostBox) {
  EXPECT_EQ(FocusOrder::first(kMenu), 0u);
  EXPECT_EQ(FocusOrder::first({kMenu[4], kMenu[3], kMenu[2]}), 2u);
  EXPECT_FALSE(FocusOrder::first({}));
}

TEST(FocusOrderTest, ThePanelThatOpensOverTheRingTakesItAtItsNearestButton) {
  EXPECT_EQ(FocusOrder::nearest(kMenu, {2.0f, 0.0f}), 1u);
  EXPECT_EQ(FocusOrder::nearest(kMenu, {0.5f, -4.0f}), 4u);
  EXPECT_FALSE(FocusOrder::nearest({}, {0, 0}));
}

struct MoveCase {
  std::size_t from;
  Direction direction;
  std::optional<std::size_t> to;
  // GoogleTest finds this by name and prints the case in words when it fails.
  friend void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << "from " << c.from
        << (c.direction == Direction::Up     ? " up"
            : c.direction == Direction::Down ? " down"
            : c.direction == Direction::Left ? " left"
                                             : " right");
  }
};

class FocusOrderMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FocusOrderMove, GoesToTheNearestBoxThatWay) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(FocusOrder::next(kMenu, c.from, c.direction), c.to);
}

// Down from the start box is a tie: its centre is at x = 0 and the two round buttons are centred
// at -0.95 and 0.95. The left one, earlier in the list, is expected to win.
INSTANTIATE_TEST_SUITE_P(Arrows, FocusOrderMove,
                         ::testing::Values(MoveCase{0, Direction::Right, 1}, MoveCase{1, Direction::Left, 0},
                                           MoveCase{0, Direction::Down, 2}, MoveCase{1, Direction::Down, 2},
                                           MoveCase{2, Direction::Up, 0}, MoveCase{2, Direction::Down, 3},
                                           MoveCase{3, Direction::Right, 4}, MoveCase{4, Direction::Left, 3},
                                           MoveCase{4, Direction::Up, 2},
                                           // nothing lies that way: the focus stays
                                           MoveCase{0, Direction::Up, std::nullopt},
                                           MoveCase{3, Direction::Down, std::nullopt},
                                           MoveCase{1, Direction::Right, std::nullopt}));

}  // namespace
}  // namespace rps
