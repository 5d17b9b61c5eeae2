#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/SurfaceWarmer.h"

namespace rps {
namespace {

// Draws a surface of the key's size, holding each drawing until the test lets it through.
class GatedDrawer {
 public:
  SDL_Surface* operator()(const SurfaceWarmer::Key& key) {
    std::unique_lock lock(mutex_);
    // Recorded before the wait, so waitUntilStarted returns while this drawing is still held. The
    // wait gives up the mutex, which lets the test call the other methods meanwhile.
    started_.push_back(std::get<0>(key));
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_.contains(std::get<0>(key)); });
    return SDL_CreateRGBSurfaceWithFormat(0, std::get<1>(key), std::get<2>(key), 32, SDL_PIXELFORMAT_RGBA32);
  }
  void letThrough(const std::string& file) {
    std::lock_guard lock(mutex_);
    // The name stays in the set, so a file may be let through before its drawing begins.
    open_.insert(file);
    changed_.notify_all();
  }
  void waitUntilStarted(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Counts every drawing begun since the fixture was made, not since the last call.
    changed_.wait(lock, [&] { return started_.size() >= count; });
  }
  std::vector<std::string> started() {
    std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<std::string> open_;
  std::vector<std::string> started_;
};

class SurfaceWarmerTest : public ::testing::Test {
 protected:
  SurfaceWarmer::Draw draw() {
    // The drawer holds a mutex and cannot be copied, so the warmer gets a lambda that refers to
    // it. Each warmer is local to its test body and is gone before the fixture's drawer.
    return [this](const SurfaceWarmer::Key& key) { return drawer_(key); };
  }
  GatedDrawer drawer_;
};

TEST_F(SurfaceWarmerTest, APictureNeverAskedForIsLeftToTheCaller) {
  SurfaceWarmer warmer(draw(), 1 << 20);
  EXPECT_EQ(warmer.take({"a.svg", 4, 4}).surface, nullptr);
}

TEST_F(SurfaceWarmerTest, ADrawnPictureIsTakenOnce) {
  SurfaceWarmer warmer(draw(), 1 << 20);
  drawer_.letThrough("a.svg");
  warmer.ask({"a.svg", 6, 3});
  warmer.ask({"a.svg", 6, 3});  // asked twice, drawn once
  drawer_.waitUntilStarted(1);
  SDL_Surface* taken = warmer.take({"a.svg", 6, 3}).surface;  // waits for the drawing
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->w, 6);
  EXPECT_EQ(taken->h, 3);
  SDL_FreeSurface(taken);
  EXPECT_EQ(warmer.take({"a.svg", 6, 3}).surface, nullptr);
  EXPECT_EQ(drawer_.started(), std::vector<std::string>{"a.svg"});
}

TEST_F(SurfaceWarmerTest, OneStillQueuedIsTakenOffTheQueueForTheCallerToDraw) {
  SurfaceWarmer warmer(draw(), 1 << 20);
  warmer.ask({"first.svg", 2, 2});
  warmer.ask({"second.svg", 2, 2});
  drawer_.waitUntilStarted(1);  // the first holds the thread
  EXPECT_EQ(warmer.take({"second.svg", 2, 2}).surface, nullptr);
  drawer_.letThrough("first.svg");
  SDL_FreeSurface(warmer.take({"first.svg", 2, 2}).surface);
  warmer.ask({"third.svg", 2, 2});
  drawer_.waitUntilStarted(2);
  drawer_.letThrough("third.svg");
  SDL_FreeSurface(warmer.take({"third.svg", 2, 2}).surface);
  EXPECT_EQ(drawer_.started(), (std::vector<std::string>{"first.svg", "third.svg"}));
}

TEST_F(SurfaceWarmerTest, PicturesAreNotDrawnAheadBeyondTheHeldBytes) {
  SurfaceWarmer warmer(draw(), 8 * 8 * 4);
  warmer.ask({"small.svg", 8, 8});
  drawer_.waitUntilStarted(1);
  warmer.ask({"next.svg", 8, 8});
  drawer_.letThrough("small.svg");
  // The small one fills the allowance: the next is still queued, whenever it is asked for.
  EXPECT_EQ(warmer.take({"next.svg", 8, 8}).surface, nullptr);
  SDL_Surface* small = warmer.take({"small.svg", 8, 8}).surface;
  ASSERT_NE(small, nullptr);
  SDL_FreeSurface(small);
  EXPECT_EQ(drawer_.started(), std::vector<std::string>{"small.svg"});
}

TEST_F(SurfaceWarmerTest, APictureLargerThanTheWholeAllowanceIsLeftToTheCaller) {
  SurfaceWarmer warmer(draw(), 8 * 8 * 4);
  drawer_.letThrough("small.svg");
  warmer.ask({"huge.svg", 9, 8});
  warmer.ask({"small.svg", 2, 2});
  drawer_.waitUntilStarted(1);
  EXPECT_EQ(warmer.take({"huge.svg", 9, 8}).surface, nullptr);
  SDL_FreeSurface(warmer.take({"small.svg", 2, 2}).surface);
  EXPECT_EQ(drawer_.started(), std::vector<std::string>{"small.svg"});
}

TEST_F(SurfaceWarmerTest, APictureThatDoesNotFitInWhatIsLeftWaitsAndASmallerOneBehindItIsDrawn) {
  SurfaceWarmer warmer(draw(), 8 * 8 * 4);
  drawer_.letThrough("half.svg");
  drawer_.letThrough("small.svg");
  warmer.ask({"half.svg", 8, 4});
  drawer_.waitUntilStarted(1);
  warmer.ask({"wide.svg", 8, 5});  // half and this one would hold more than allowed
  warmer.ask({"small.svg", 4, 4});
  drawer_.waitUntilStarted(2);
  EXPECT_EQ(drawer_.started(), (std::vector<std::string>{"half.svg", "small.svg"}));
  for (const SurfaceWarmer::Key& key : {SurfaceWarmer::Key{"half.svg", 8, 4}, SurfaceWarmer::Key{"small.svg", 4, 4}}) {
    SDL_Surface* drawn = warmer.take(key).surface;
    EXPECT_NE(drawn, nullptr) << std::get<0>(key);
    SDL_FreeSurface(drawn);
  }
  // Taking the half made room for the wide one, which the thread may be drawing by now: let it
  // finish, or the warmer would wait for it forever as it goes.
  drawer_.letThrough("wide.svg");
}

// Beside a picture being drawn that takes all the allowance, another thread starts nothing.
TEST_F(SurfaceWarmerTest, PicturesBeingDrawnCountAgainstTheHeldBytes) {
  SurfaceWarmer warmer(draw(), 8 * 8 * 4, 2);
  drawer_.letThrough("next.svg");
  warmer.ask({"full.svg", 8, 8});
  drawer_.waitUntilStarted(1);
  warmer.ask({"next.svg", 2, 2});
  EXPECT_EQ(warmer.take({"next.svg", 2, 2}).surface, nullptr) << "still queued";
  drawer_.letThrough("full.svg");
  SDL_FreeSurface(warmer.take({"full.svg", 8, 8}).surface);
  EXPECT_EQ(drawer_.started(), std::vector<std::string>{"full.svg"});
}

TEST_F(SurfaceWarmerTest, SeveralThreadsDrawTheFrontOfTheQueueAtOnce) {
  SurfaceWarmer warmer(draw(), 1 << 20, 2);
  for (const char* file : {"first.svg", "second.svg", "third.svg"}) warmer.ask({file, 2, 2});
  drawer_.waitUntilStarted(2);  // neither is let through: both are drawn at once
  std::vector<std::string> started = drawer_.started();
  std::sort(started.begin(), started.end());
  EXPECT_EQ(started, (std::vector<std::string>{"first.svg", "second.svg"}));
  EXPECT_EQ(warmer.take({"third.svg", 2, 2}).surface, nullptr) << "still queued";
  for (const char* file : {"first.svg", "second.svg"}) {
    drawer_.letThrough(file);
    SDL_Surface* drawn = warmer.take({file, 2, 2}).surface;
    EXPECT_NE(drawn, nullptr) << file;
    SDL_FreeSurface(drawn);
  }
}

// The drawn one is freed (the leak checker sees it), the queued one forgotten, the one being
// drawn kept for whoever takes it.
TEST_F(SurfaceWarmerTest, DroppingForgetsTheQueueAndWhatWasDrawn) {
  SurfaceWarmer warmer(draw(), 1 << 20);
  drawer_.letThrough("drawn.svg");
  for (const char* file : {"drawn.svg", "drawing.svg", "queued.svg"}) warmer.ask({file, 2, 2});
  drawer_.waitUntilStarted(2);
  warmer.drop();
  EXPECT_EQ(warmer.take({"drawn.svg", 2, 2}).surface, nullptr);
  EXPECT_EQ(warmer.take({"queued.svg", 2, 2}).surface, nullptr);
  drawer_.letThrough("drawing.svg");
  SDL_Surface* drawing = warmer.take({"drawing.svg", 2, 2}).surface;
  EXPECT_NE(drawing, nullptr);
  SDL_FreeSurface(drawing);
  EXPECT_EQ(drawer_.started(), (std::vector<std::string>{"drawn.svg", "drawing.svg"}));
}

}  // namespace
}  // namespace rps
