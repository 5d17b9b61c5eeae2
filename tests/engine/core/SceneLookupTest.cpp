/*
 * Checks the ways to look up objects in a small fixed tree: by child path, by name or tag, by
 * component and as a list of roots. The tree has repeated names, shared tags and a hidden branch,
 * so a lookup must choose among several candidates. Where several match, the tests expect the
 * first in tree order, and destroyed objects must drop out at once, without a step.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"

namespace rps {
namespace {

using testing::CoreTest;

class Marker : public Component {};

// Board
//   Row
//     Cell (tag Slot)
//     Cell2 (tag Slot)
//   Hidden (hidden)
//     Secret
// Hud
//   Row
//     Score
// Menu (tag Panel)
//   Play
class SceneLookupTest : public CoreTest {
 protected:
  // The creation order is part of the tests: Board's Row comes before Hud's, and Cell before
  // Cell2, which decides the first match.
  void SetUp() override {
    CoreTest::SetUp();
    board = &ScreenObject::create("Board");
    auto& row = ScreenObject::create("Row", board);
    cell = &ScreenObject::create("Cell", &row);
    cell->setTag("Slot");
    cell2 = &ScreenObject::create("Cell2", &row);
    cell2->setTag("Slot");
    auto& hidden = ScreenObject::create("Hidden", board);
    hidden.setShown(false);
    secret = &ScreenObject::create("Secret", &hidden);
    auto& hud = ScreenObject::create("Hud");
    hudRow = &ScreenObject::create("Row", &hud);
    score = &ScreenObject::create("Score", hudRow);
    menu = &ScreenObject::create("Menu");
    menu->setTag("Panel");
    play = &ScreenObject::create("Play", menu);
  }
  ScreenObject *board, *cell, *cell2, *secret, *hudRow, *score, *menu, *play;
};

// Every part must name a direct child, so "Cell", a grandchild of Board, is not found. Tags do not
// count, hidden objects do, and an empty path gives the object itself.
TEST_F(SceneLookupTest, FindPathFollowsChildNames) {
  struct Case {
    const char* path;
    ScreenObject* expected;
  };
  const Case cases[] = {
      {"Row/Cell", cell},         {"Row/Cell2", cell2}, {"", board},
      {"Hidden/Secret", secret},  {"Cell", nullptr},    {"Row/Missing", nullptr},
      {"Row/Cell/More", nullptr}, {"Slot", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(board->findPath(c.path), c.expected) << '"' << c.path << '"';
}

TEST_F(SceneLookupTest, FindPathSkipsADestroyedChild) {
  cell->destroy();
  EXPECT_EQ(board->findPath("Row/Cell"), nullptr);
  EXPECT_EQ(board->findPath("Row/Cell2"), cell2);
}

// Here a part matches a name or a tag, and the inner part may lie at any depth below the outer
// one, as in "Board/Cell". "Row/Score" has to pass over Board's Row, which holds no Score, and try
// Hud's. Secret is not hidden itself, but its parent is, so it is left out when shownOnly is true.
TEST_F(SceneLookupTest, FindsByNameOrTagAndOuterInnerPaths) {
  struct Case {
    const char* query;
    bool shownOnly;
    ScreenObject* expected;
  };
  const Case cases[] = {
      {"Cell", true, cell},
      {"Slot", true, cell},
      {"Panel", true, menu},
      {"Score", true, score},
      {"Nobody", true, nullptr},
      {"Secret", true, nullptr},
      {"Secret", false, secret},
      {"Board/Cell", true, cell},
      {"Board/Slot", true, cell},
      {"Board/Row/Cell2", true, cell2},
      {"Hud/Score", true, score},
      {"Row/Score", true, score},
      {"Panel/Play", true, play},
      {"Board/Score", true, nullptr},
      {"Board/Secret", true, nullptr},
      {"Board/Secret", false, secret},
      {"Cell/Board", true, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scene::find(c.query, c.shownOnly), c.expected) << '"' << c.query << "\" shownOnly " << c.shownOnly;
}

// The first Box is empty. A search that settled on it would miss Toy in the second, also when Box
// is the middle part of a longer path.
TEST_F(SceneLookupTest, TriesEveryOuterMatchForTheInnerPart) {
  auto& shelf = ScreenObject::create("Shelf");
  ScreenObject::create("Box", &shelf);
  auto& full = ScreenObject::create("Box", &shelf);
  auto& toy = ScreenObject::create("Toy", &full);
  EXPECT_EQ(scene::find("Box/Toy"), &toy);
  EXPECT_EQ(scene::find("Shelf/Box/Toy"), &toy);
}

// Destroying Menu also takes Play out of the search, although Play itself was not destroyed
// directly.
TEST_F(SceneLookupTest, SkipsDestroyedObjects) {
  cell->destroy();
  EXPECT_EQ(scene::find("Cell"), nullptr);
  EXPECT_EQ(scene::find("Slot"), cell2);
  EXPECT_EQ(scene::findWithTag("Slot"), std::vector<ScreenObject*>{cell2});
  menu->destroy();
  EXPECT_EQ(scene::find("Play"), nullptr);
}

// Objects under a hidden parent are included here, so Secret is listed after the two cells.
TEST_F(SceneLookupTest, FindsEveryObjectWithATag) {
  secret->setTag("Slot");
  EXPECT_EQ(scene::findWithTag("Slot"), (std::vector<ScreenObject*>{cell, cell2, secret}));
  EXPECT_TRUE(scene::findWithTag("Nothing").empty());
}

TEST_F(SceneLookupTest, FindsTheFirstComponentOfAKind) {
  EXPECT_EQ(scene::findComponent<Marker>(), nullptr);
  auto& marker = score->addComponent<Marker>();
  EXPECT_EQ(scene::findComponent<Marker>(), &marker);
  score->destroy();
  EXPECT_EQ(scene::findComponent<Marker>(), nullptr);
}

// Hud has no field of its own and is reached as the parent of its Row.
TEST_F(SceneLookupTest, ListsLiveRootsInCreationOrder) {
  EXPECT_EQ(scene::roots(), (std::vector<ScreenObject*>{board, hudRow->parent(), menu}));
  menu->destroy();
  EXPECT_EQ(scene::roots(), (std::vector<ScreenObject*>{board, hudRow->parent()}));
}

}  // namespace
}  // namespace rps
