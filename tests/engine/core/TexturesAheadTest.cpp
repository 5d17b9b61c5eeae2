// Textures made ahead of their first draw: only those whose pixels are prepared are made, in
// the order queued, at least one a call and more while the call's time lasts, while those made
// ahead and not drawn yet fit the budget; the rest are asked for again and wait.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Devices.h"
#include "engine/core/TexturesAhead.h"

namespace rps {
namespace {

// A texture made on demand whose preparation finishes when the test says so.
struct Picture {
  explicit Picture(int side = 10) {
    texture = std::make_shared<Texture>(side, side, "picture", [this] {
      ++makings;
      return std::make_shared<TextureData>();
    });
    texture->setPreparer([this] { ++askings; }, [this] { return prepared; });
  }
  TextureRef texture;
  bool prepared = false;
  int askings = 0;
  int makings = 0;
};

TEST(TexturesAheadTest, OnlyPreparedPicturesAreMadeTheOthersAreAskedForAgainAndWait) {
  Picture ready, later;
  ready.prepared = true;
  TexturesAhead ahead;
  ahead.add(later.texture);
  ahead.add(ready.texture);
  ahead.make(1.0);
  EXPECT_TRUE(ready.texture->made());
  EXPECT_FALSE(later.texture->made());
  EXPECT_EQ(later.askings, 1);
  EXPECT_EQ(ahead.queued(), 1u);

  later.prepared = true;
  ahead.make(1.0);
  EXPECT_TRUE(later.texture->made());
  EXPECT_EQ(ahead.queued(), 0u);
  EXPECT_EQ(ready.makings + later.makings, 2);
}

TEST(TexturesAheadTest, ACallWithTooLittleTimeMakesOneThenTheNextCallTheNextAndNoTimeNone) {
  std::vector<std::unique_ptr<Picture>> pictures;
  TexturesAhead ahead;
  for (int i = 0; i < 3; ++i) {
    pictures.push_back(std::make_unique<Picture>());
    pictures.back()->prepared = true;
    ahead.add(pictures.back()->texture);
  }
  constexpr double kNanosecond = 1e-9;
  ahead.make(kNanosecond);
  EXPECT_TRUE(pictures[0]->texture->made());
  EXPECT_FALSE(pictures[1]->texture->made());
  ahead.make(kNanosecond);
  EXPECT_TRUE(pictures[1]->texture->made());
  ahead.make(0);
  EXPECT_FALSE(pictures[2]->texture->made()) << "a busy frame leaves no time";
}

// A quiet frame leaves a quarter of a frame at most; one that took half a frame or more, none.
TEST(TexturesAheadTest, TheTimeAFrameLeavesForMakingAhead) {
  struct Case {
    double frameSeconds, ahead;
  };
  const Case cases[] = {
      {0.0, 0.004}, {0.003, 0.004}, {0.006, 1.0 / 120 - 0.006}, {1.0 / 120, 0}, {0.05, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(TexturesAhead::timeAfter(c.frameSeconds), c.ahead, 1e-12) << c.frameSeconds;
}

TEST(TexturesAheadTest, WhatIsMadeAheadAndNotDrawnYetHoldsAtMostTheBudget) {
  // 2048 x 2048 x 4 bytes = 16 MiB each: one fits the budget of 24 MiB, the next waits.
  Picture first(2048), second(2048), small;
  TexturesAhead ahead;
  for (Picture* picture : {&first, &second, &small}) {
    picture->prepared = true;
    ahead.add(picture->texture);
  }
  ahead.make(1.0);
  EXPECT_TRUE(first.texture->made());
  EXPECT_FALSE(second.texture->made());
  EXPECT_TRUE(small.texture->made()) << "a small one still fits beside the first";
  EXPECT_EQ(ahead.unshownBytes(), (16u << 20) + 400u);

  ahead.make(1.0);
  EXPECT_FALSE(second.texture->made()) << "nothing was drawn in between";
  first.texture->markDrawn();  // its panel opened
  ahead.make(1.0);
  EXPECT_TRUE(second.texture->made());
  EXPECT_EQ(ahead.unshownBytes(), (16u << 20) + 400u);
}

TEST(TexturesAheadTest, TexturesThatWentGiveBackTheirRoom) {
  auto first = std::make_unique<Picture>(2048);
  Picture second(2048);
  TexturesAhead ahead;
  first->prepared = second.prepared = true;
  ahead.add(first->texture);
  ahead.add(second.texture);
  ahead.make(1.0);
  EXPECT_FALSE(second.texture->made());
  first.reset();  // its screen was left
  ahead.screenOpened();
  ahead.make(1.0);
  EXPECT_TRUE(second.texture->made());
}

TEST(TexturesAheadTest, PicturesMadeDrawnOrGoneLeaveTheQueueUnmade) {
  auto gone = std::make_unique<Picture>();
  Picture drawn, kept;
  TexturesAhead ahead;
  ahead.add(gone->texture);
  ahead.add(drawn.texture);
  ahead.add(kept.texture);
  gone->texture.reset();
  gone.reset();
  drawn.texture->data();  // its first draw made it
  ahead.screenOpened();
  EXPECT_EQ(ahead.queued(), 1u);
  EXPECT_EQ(drawn.makings, 1);

  Picture made;
  made.texture->data();
  ahead.add(made.texture);
  ahead.add(kept.texture);
  EXPECT_EQ(ahead.queued(), 1u) << "neither one made nor one queued is queued";
}

}  // namespace
}  // namespace rps
