// The run's hooks go in the reverse of the order they came in, once, whichever way the run ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunHooks.h"

namespace rps {
namespace {

struct Hook {};
Hook* first = nullptr;
Hook* second = nullptr;
std::vector<std::string> order;
void setFirst(Hook* hook) {
  first = hook;
  order.push_back(hook ? "first in" : "first out");
}
void setSecond(Hook* hook) {
  second = hook;
  order.push_back(hook ? "second in" : "second out");
}

class RunHooksTest : public ::testing::Test {
 protected:
  void SetUp() override { order.clear(); }
  Hook a, b;
};

TEST_F(RunHooksTest, EndUndoesNewestFirstAndOnlyOnce) {
  RunHooks hooks;
  hooks.install(setFirst, &a);
  hooks.atEnd([] { order.push_back("runtime ends"); });
  hooks.install(setSecond, &b);
  EXPECT_EQ(first, &a);
  EXPECT_EQ(second, &b);
  hooks.end();
  hooks.end();
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"first in", "second in", "second out", "runtime ends", "first out"}));
}

TEST_F(RunHooksTest, ARunLeftWithoutEndIsEndedByTheScope) {
  {
    RunHooks hooks;
    hooks.install(setFirst, &a);
    hooks.install(setSecond, &b);
  }
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(order.back(), "first out");
}

}  // namespace
}  // namespace rps
