// Textures made ahead of their first draw: only those whose pixels are prepared are made, in
// the order queued, at least one a call and more while the call's time lasts, within the
// budget of a screen; the rest are asked for again and wait.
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

TEST(TexturesAheadTest, ACallWithNoTimeLeftMakesOneThenTheNextCallTheNext) {
  std::vector<std::unique_ptr<Picture>> pictures;
  TexturesAhead ahead;
  for (int i = 0; i < 3; ++i) {
    pictures.push_back(std::make_unique<Picture>());
    pictures.back()->prepared = true;
    ahead.add(pictures.back()->texture);
  }
  ahead.make(0.0);
  EXPECT_TRUE(pictures[0]->texture->made());
  EXPECT_FALSE(pictures[1]->texture->made());
  ahead.make(0.0);
  EXPECT_TRUE(pictures[1]->texture->made());
  EXPECT_FALSE(pictures[2]->texture->made());
}

TEST(TexturesAheadTest, TheBudgetOfAScreenPassesOverWhatWouldExceedItUntilTheNextScreen) {
  // 2048 x 2048 x 4 bytes = 16 MiB each: three fit the budget, the fourth waits.
  std::vector<std::unique_ptr<Picture>> pictures;
  TexturesAhead ahead;
  for (int i = 0; i < 4; ++i) {
    pictures.push_back(std::make_unique<Picture>(2048));
    pictures.back()->prepared = true;
    ahead.add(pictures.back()->texture);
  }
  Picture small;
  small.prepared = true;
  ahead.add(small.texture);
  ahead.make(1.0);
  EXPECT_EQ(ahead.madeBytes(), 3u * (16u << 20));
  EXPECT_FALSE(pictures[3]->texture->made());
  EXPECT_FALSE(small.texture->made()) << "nothing is left of the budget";

  ahead.screenOpened();
  ahead.make(1.0);
  EXPECT_TRUE(pictures[3]->texture->made());
  EXPECT_TRUE(small.texture->made());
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
