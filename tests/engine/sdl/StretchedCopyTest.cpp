#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/StretchedCopy.h"

namespace rps::sdltest {
namespace {

struct StretchCase {
  int textureWidth, textureHeight;
  bool smooth;
  SDL_FRect to;  // where the whole picture is drawn, rows from the top
  Color tint;
  bool stretchedWhereItLands = false;  // larger than the screen: stretched anew at each draw
};

void PrintTo(const StretchCase& c, std::ostream* out) {
  *out << c.textureWidth << "x" << c.textureHeight << (c.smooth ? " smooth" : " nearest") << " at (" << c.to.x << ", "
       << c.to.y << ") " << c.to.w << "x" << c.to.h << " tint alpha " << c.tint.a;
}

class StretchedCopyTest : public DrawnBothWays, public ::testing::WithParamInterface<StretchCase> {
 protected:
  // The cast is to a reference, so texture data of another type throws and fails the test instead
  // of being read as a copy.
  static const StretchedCopy& stretchedOf(const Texture& texture) {
    return dynamic_cast<const SdlTextureData&>(*texture.data()).stretched;
  }
};

TEST_P(StretchedCopyTest, PictureDrawnAtAnotherSizeEqualsTheRenderersStretchEveryFrame) {
  const StretchCase& c = GetParam();
  const auto pixels = speckled(c.textureWidth, c.textureHeight, 11);
  TextureRef texture = device().createTexture(c.textureWidth, c.textureHeight, pixels.data(), c.smooth);
  ASSERT_TRUE(texture);
  const std::vector<Rgba> expected = drawnDirectly(*texture, c.to, c.tint);
  EXPECT_EQ(differing(drawnByDevice(*texture, c.to, c.tint), expected), 0) << "first draw";
  EXPECT_EQ(differing(drawnByDevice(*texture, c.to, c.tint), expected), 0) << "drawn from the stretched copy";
  // Nearest sampling is left to the renderer, which samples apart from the stretch routine.
  EXPECT_EQ(stretchedOf(*texture).held(), c.smooth && !c.stretchedWhereItLands);
  EXPECT_EQ(differing(drawnByDevice(*texture, c.to, c.tint), expected), 0) << "drawn again from it";
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndFilterings, StretchedCopyTest,
    ::testing::Values(StretchCase{1, 2, true, {0, 0, 64, 64}, {0, 0, 0, 0.6f}},            // a dim's gradient
                      StretchCase{7, 5, true, {3.5f, 2.25f, 50.7f, 41.2f}, {1, 1, 1, 1}},  // grown, off the grid
                      StretchCase{40, 30, true, {5, 9, 23, 17}, {0.8f, 0.5f, 1, 0.7f}},    // shrunk and tinted
                      StretchCase{9, 9, true, {-10, 20, 80, 30}, {1, 1, 1, 1}},            // partly off the screen
                      // The backdrop, past every edge: a column (or a row) of it stretched at each draw.
                      StretchCase{1, 2, true, {-8, -6.5f, 80, 77}, {1, 1, 1, 1}, true},
                      StretchCase{2, 1, true, {-8, -6.5f, 80, 77}, {1, 1, 1, 0.7f}, true},
                      StretchCase{9, 9, true, {-8, -6.5f, 80, 77}, {1, 1, 1, 1}, true},
                      StretchCase{7, 5, false, {3.5f, 2.25f, 50.7f, 41.2f}, {1, 1, 1, 1}},
                      StretchCase{40, 30, false, {5, 9, 23, 17}, {1, 1, 1, 0.5f}},
                      StretchCase{9, 9, false, {-10, 20, 80, 30}, {0.5f, 1, 1, 1}}));

// Takes the drawing helpers and stretchedOf from the parameterised fixture. Its tests are plain
// TEST_F ones without a parameter, so GetParam must not be called in them.
class StretchedCopyLifeTest : public StretchedCopyTest {};

TEST_F(StretchedCopyLifeTest, PictureDrawnAtItsOwnSizeKeepsNoCopy) {
  const auto pixels = speckled(20, 10, 3);
  TextureRef texture = device().createTexture(20, 10, pixels.data(), true);
  // Two draws are enough for a copy to be held at another size, as the last test shows, so it is
  // the size that keeps one from being made here.
  for (int frame = 0; frame < 2; ++frame) drawAt(*texture, {4, 4, 20, 10}, {1, 1, 1, 1});
  EXPECT_FALSE(stretchedOf(*texture).held());
}

TEST_F(StretchedCopyLifeTest, PictureChangingSizeEachFrameKeepsNoCopyAndIsDrawnAtEachSize) {
  const auto pixels = speckled(6, 6, 5);
  TextureRef texture = device().createTexture(6, 6, pixels.data(), true);
  // Runs at sides 20, 30, 40 and 50, and the device draws each size just once.
  for (float side = 20; side < 60; side += 10) {
    const SDL_FRect to{2, 2, side, side};
    const std::vector<Rgba> expected = drawnDirectly(*texture, to, {1, 1, 1, 1});
    EXPECT_EQ(differing(drawnByDevice(*texture, to, {1, 1, 1, 1}), expected), 0) << side;
    EXPECT_FALSE(stretchedOf(*texture).held());
  }
}

TEST_F(StretchedCopyLifeTest, CopyIsDroppedWhenItsTextureIsMadeAgain) {
  const auto pixels = speckled(6, 6, 9);
  TextureRef texture = device().createTexture(6, 6, pixels.data(), true);
  const SDL_FRect to{1, 3, 50, 40};
  for (int frame = 0; frame < 2; ++frame) drawAt(*texture, to, {1, 1, 1, 1});
  // Without a copy held at this point, the check after the remake would pass without showing
  // anything.
  ASSERT_TRUE(stretchedOf(*texture).held());
  ASSERT_EQ(device().remakeTextures(), 0);
  EXPECT_FALSE(stretchedOf(*texture).held());
  const std::vector<Rgba> expected = drawnDirectly(*texture, to, {1, 1, 1, 1});
  // This draw's pixels are painted over by the next line. It is there so that the compared draw is
  // the second since the remake, after which a copy is held again.
  drawAt(*texture, to, {1, 1, 1, 1});
  EXPECT_EQ(differing(drawnByDevice(*texture, to, {1, 1, 1, 1}), expected), 0);
  EXPECT_TRUE(stretchedOf(*texture).held());
}

// A second of frames after its last draw the copy goes with its memory; one drawn every frame
// stays. Drawn again, the picture is the same and is kept stretched again from its second draw.
TEST_F(StretchedCopyLifeTest, CopyOfAPictureNotDrawnForASecondOfFramesIsDropped) {
  const auto pixels = speckled(6, 6, 13);
  TextureRef shown = device().createTexture(6, 6, pixels.data(), true);
  TextureRef hidden = device().createTexture(6, 6, pixels.data(), true);
  const SDL_FRect to{1, 3, 50, 40};
  const Color white{1, 1, 1, 1};
  for (int frame = 0; frame < 2; ++frame) {
    drawAt(*shown, to, white);
    drawAt(*hidden, to, white);
    device().present();
  }
  ASSERT_TRUE(stretchedOf(*shown).held());
  ASSERT_TRUE(stretchedOf(*hidden).held());
  for (unsigned frame = 0; frame < 2 * SdlRenderDevice::kIdleFrames; ++frame) {
    drawAt(*shown, to, white);
    device().present();
  }
  EXPECT_TRUE(stretchedOf(*shown).held());
  EXPECT_FALSE(stretchedOf(*hidden).held());
  const std::vector<Rgba> expected = drawnDirectly(*hidden, to, white);
  EXPECT_EQ(differing(drawnByDevice(*hidden, to, white), expected), 0) << "first draw again";
  EXPECT_EQ(differing(drawnByDevice(*hidden, to, white), expected), 0) << "from the copy made again";
  EXPECT_TRUE(stretchedOf(*hidden).held());
}

}  // namespace
}  // namespace rps::sdltest
