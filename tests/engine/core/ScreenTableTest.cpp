/*
 * Works a table of screens directly, without the runtime's frame loop taking part in the loads.
 * Asking and loading are separate steps: requestLoad notes a known screen, takePending hands it
 * out once, and assemble runs its function and returns the objects reported through notifyCreated
 * meanwhile. The fixture's loadPending joins the last two, and the list of marks shows which
 * assembly functions ran.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "engine/core/ScreenTable.h"

namespace rps {
namespace {

using testing::CoreTest;
using testing::LogCatcher;
using Marks = std::vector<std::string>;

class ScreenTableTest : public CoreTest {
 protected:
  void add(const std::string& name, int buildIndex) {
    table.add({name, buildIndex, [this, name] { marks.push_back("assembled " + name); }});
  }
  std::string loadPending() {
    auto entry = table.takePending();
    // No request pending is an ordinary outcome, told to the test as "none".
    if (!entry) return "none";
    table.assemble(*entry);
    return entry->name;
  }

  ScreenTable table;
  Marks marks;
};

TEST_F(ScreenTableTest, FindsScreensByNameAndBuildPosition) {
  add("Menu", 0);
  add("Game", 1);
  EXPECT_TRUE(table.exists("Menu"));
  EXPECT_TRUE(table.exists(1));
  EXPECT_FALSE(table.exists("Shop"));
  EXPECT_FALSE(table.exists(2));
  table.requestLoad(1);
  EXPECT_EQ(loadPending(), "Game");
  EXPECT_EQ(table.current(), "Game");
  EXPECT_EQ(marks, Marks{"assembled Game"});
}

TEST_F(ScreenTableTest, AScreenAddedAgainUnderItsNameTakesTheOldOnesPlace) {
  add("Menu", 0);
  add("Menu", 4);
  EXPECT_EQ(table.entries().size(), 1U);
  // The old build position goes with the old entry, or the same screen could be reached by 0 as
  // well as by 4.
  EXPECT_FALSE(table.exists(0));
  table.requestLoad(4);
  EXPECT_EQ(loadPending(), "Menu");
}

TEST_F(ScreenTableTest, TheLastRequestWinsAndIsTakenOnce) {
  add("Menu", 0);
  add("Game", 1);
  EXPECT_EQ(loadPending(), "none");
  table.requestLoad("Game");
  table.requestLoad("Menu");
  EXPECT_EQ(loadPending(), "Menu");
  EXPECT_EQ(loadPending(), "none");
  EXPECT_EQ(marks, Marks{"assembled Menu"});
}

TEST_F(ScreenTableTest, AnUnknownScreenIsLoggedAndLeavesTheRequestAsItWas) {
  add("Menu", 0);
  LogCatcher log;
  table.requestLoad("Menu");
  // Both unknown requests come after the valid one, so they would show if a failed request cleared
  // or replaced it.
  table.requestLoad("Shop");
  table.requestLoad(7);
  EXPECT_TRUE(log.has(log::Level::Error, "Screen Shop does not exist"));
  EXPECT_TRUE(log.has(log::Level::Error, "No screen at build position 7"));
  EXPECT_EQ(loadPending(), "Menu");
}

TEST_F(ScreenTableTest, AssemblyGathersTheObjectsMadeWhileItRunsInOrder) {
  auto& before = ScreenObject::create("Before");
  // Reported while no assembly runs, so it must be missing from the list below, which holds 2
  // objects and not 3.
  table.notifyCreated(before);
  std::vector<bool> assemblingSeen;
  ScreenObject* first = nullptr;
  ScreenObject* second = nullptr;
  table.add({"Menu", 0, [&] {
               assemblingSeen.push_back(table.assembling());
               first = &ScreenObject::create("First");
               table.notifyCreated(*first);
               second = &ScreenObject::create("Second");
               table.notifyCreated(*second);
             }});
  auto made = table.assemble(table.entries().front());
  // A single true also shows that the assembly function ran just once.
  EXPECT_EQ(assemblingSeen, std::vector<bool>{true});
  EXPECT_FALSE(table.assembling());
  ASSERT_EQ(made.size(), 2U);
  EXPECT_EQ(made[0].lock().get(), first);
  EXPECT_EQ(made[1].lock().get(), second);
  // The next assembly starts from nothing.
  table.add({"Empty", 1, [] {}});
  EXPECT_TRUE(table.assemble(table.entries().back()).empty());
}

}  // namespace
}  // namespace rps
