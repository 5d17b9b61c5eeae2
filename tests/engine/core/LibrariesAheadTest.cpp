#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/LibrariesAhead.h"

namespace rps {
namespace {

// Each opening runs once, in the order given, on one thread that is not the caller's, and
// every one has finished when the guard goes.
TEST(LibrariesAheadTest, OpensInOrderOnAThreadOfItsOwnAndIsWaitedFor) {
  std::mutex guard;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  auto opening = [&](int which) {
    return [&, which] {
      std::this_thread::sleep_for(std::chrono::milliseconds(which == 1 ? 20 : 0));
      std::lock_guard lock(guard);
      order.push_back(which);
      threads.push_back(std::this_thread::get_id());
    };
  };
  { LibrariesAhead ahead({opening(1), opening(2), opening(3)}); }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(threads.size(), 3u);
  EXPECT_EQ(threads[1], threads[0]);
  EXPECT_EQ(threads[2], threads[0]);
  EXPECT_NE(threads[0], std::this_thread::get_id());
}

}  // namespace
}  // namespace rps
