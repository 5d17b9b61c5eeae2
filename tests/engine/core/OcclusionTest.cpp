// Pictures that later opaque pictures paint over completely are not drawn; anything that could
// show, even at one edge pixel, is.
#include <gtest/gtest.h>

#include "engine/core/Occlusion.h"

namespace rps {
namespace {

// The corners go round from (x0, y1). No settled pixels are given, so how far the picture covers
// must be worked out from its corners and the opaque flag.
DrawnQuad box(float x0, float y0, float x1, float y1, bool opaque) {
  return {{{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, opaque, std::nullopt};
}

// An opaque picture whose settled pixels the device knows.
DrawnQuad painted(float x0, float y0, float x1, float y1, PixelBox pixels) {
  // The corners may lie at fractions of a pixel while the settled box is whole. Where both are
  // given, the box decides what is covered.
  DrawnQuad q = box(x0, y0, x1, y1, true);
  q.settled = pixels;
  return q;
}

TEST(OcclusionTest, OnlyWhatLaterOpaqueRectanglesCoverIsHidden) {
  const DrawnQuad screen = box(0, 0, 1080, 1920, false);
  // The small box tested with it lies wholly inside this shape, yet is not hidden: the sides
  // slant, and only upright rectangles count as cover.
  const DrawnQuad turned{{{540, -100}, {1300, 960}, {540, 2020}, {-220, 960}}, true, std::nullopt};
  struct Case {
    const char* name;
    std::vector<DrawnQuad> quads;
    // One answer for each picture, in drawing order, so only the entries after a picture can hide
    // it.
    std::vector<bool> hidden;
  };
  // Two plain tiles must overlap to cover together: ending at 603 and starting at 600 they hide
  // the screen, while meeting at 600 they leave a seam that may show. Settled boxes leave out
  // their right and bottom ends, so one ending at 600 and one starting at 600 meet without a gap,
  // but an end at 599 leaves column 599 open. A settled box of no size differs from having none:
  // it covers nothing, however large the corners.
  const Case cases[] = {
      {"an opaque picture over the screen", {screen, box(0, 0, 1080, 1920, true)}, {true, false}},
      {"a translucent one", {screen, box(0, 0, 1080, 1920, false)}, {false, false}},
      {"two tiles overlapping",
       {screen, box(-300, -10, 603, 1930, true), box(600, -10, 1500, 1930, true)},
       {true, false, false}},
      {"two tiles edge to edge: the seam may show",
       {screen, box(-300, -10, 600, 1930, true), box(600, -10, 1500, 1930, true)},
       {false, false, false}},
      {"tiles one above the other",
       {screen, box(0, 0, 1080, 963, true), box(0, 960, 1080, 1920, true)},
       {true, false, false}},
      {"a picture under a smaller one", {screen, box(100, 100, 200, 200, true)}, {false, false}},
      {"a small picture under a big one",
       {box(100, 100, 200, 200, false), screen, box(50, 50, 250, 250, true)},
       {true, false, false}},
      {"an edge pixel left uncovered",
       {box(100, 100, 200, 200, false), box(100.5f, 100, 200, 200, true)},
       {false, false}},
      {"a turned opaque picture", {box(500, 900, 580, 1000, false), turned}, {false, false}},
      {"covered before, not after", {box(0, 0, 1080, 1920, true), screen}, {false, false}},
      {"two tiles whose settled pixels meet",
       {screen, painted(-300.4f, 0, 600.7f, 1920, {-300, 0, 600, 1920}),
        painted(600.7f, 0, 1500, 1920, {600, 0, 1500, 1920})},
       {true, false, false}},
      {"settled pixels that leave a column out",
       {screen, painted(-300.4f, 0, 600.7f, 1920, {-300, 0, 599, 1920}),
        painted(600.7f, 0, 1500, 1920, {600, 0, 1500, 1920})},
       {false, false, false}},
      {"settled pixels rule over the corners",
       {box(100, 100, 200, 200, false), painted(100, 100, 200, 200, {101, 100, 200, 200})},
       {false, false}},
      {"settled pixels rule over the corners inside the screen too",
       {box(101, 101, 199, 199, false), painted(100, 100, 200, 200, {100, 100, 200, 200})},
       {true, false}},
      {"no settled pixels cover nothing",
       {box(100, 100, 200, 200, false), painted(0, 0, 1080, 1920, {0, 0, 0, 0})},
       {false, false}},
      {"off the screen", {box(-200, 100, -10, 200, false), box(0, 0, 10, 10, false)}, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The size given is the screen's. A picture wholly outside it is hidden with no cover at all,
    // as the box ending at x = -10 shows.
    EXPECT_EQ(hiddenQuads(c.quads, 1080, 1920), c.hidden);
  }
}

TEST(OcclusionTest, SettledPixelsOfATranslucentPictureCoverToo) {
  DrawnQuad panel = box(100, 100, 900, 1500, false);
  // The box lies 20 to 30 pixels in from the panel's corners, as for a panel whose rim lets things
  // through. It covers although the panel is not opaque.
  panel.settled = PixelBox{120, 130, 880, 1480};
  // 200 to 800 by 200 to 1400 fits inside the settled box. The next picture has the panel's own
  // corners, reaches past that box on each side and must be drawn.
  EXPECT_EQ(hiddenQuads({box(200, 200, 800, 1400, false), panel}, 1080, 1920), (std::vector<bool>{true, false}));
  EXPECT_EQ(hiddenQuads({box(100, 100, 900, 1500, false), panel}, 1080, 1920), (std::vector<bool>{false, false}));
}

// The part of a picture that pictures drawn after it settle, for the device to leave out.
TEST(OcclusionTest, TheLargestLaterCoveredPartOfEachPictureIsNamed) {
  const DrawnQuad screen = box(0, 0, 1080, 1920, false);
  DrawnQuad panel = box(100, 100, 900, 1500, false);
  panel.settled = PixelBox{120, 130, 880, 1480};
  DrawnQuad small = box(10, 10, 70, 70, false);
  // Only 60 by 60 pixels, against 760 by 1350 for the panel: too few to name even when it is the
  // sole cover.
  small.settled = PixelBox{10, 10, 70, 70};
  using Parts = std::vector<std::optional<PixelBox>>;
  struct Case {
    const char* name;
    std::vector<DrawnQuad> quads;
    // At most one box for each picture; an empty entry means that nothing worth leaving out was
    // found.
    Parts parts;
  };
  // A part is the cover cut to the picture and to the screen. For the picture from (500, 0.5) to
  // (1080, 700.5) under the panel, the left edge is its own 500, the top the panel's 130, the
  // right the panel's 880 and the bottom 700.5 cut to 700. An opaque rectangle without settled
  // pixels is first rounded inwards and then loses one more pixel on each side: 100.5 becomes 101,
  // then 102, and 600.5 becomes 600, then 599.
  const Case cases[] = {
      {"a dim under a panel", {screen, panel}, {PixelBox{120, 130, 880, 1480}, std::nullopt}},
      {"a cover too small to be worth it", {screen, small}, {std::nullopt, std::nullopt}},
      {"the larger of two covers", {screen, small, panel}, {PixelBox{120, 130, 880, 1480}, std::nullopt, std::nullopt}},
      {"a cover reaching beyond the picture",
       {box(500, 0.5f, 1080, 700.5f, false), panel},
       {PixelBox{500, 130, 880, 700}, std::nullopt}},
      {"a cover beyond the screen",
       {screen, painted(-300.4f, -10, 600.7f, 1930, {-300, -10, 600, 1930})},
       {PixelBox{0, 0, 600, 1920}, std::nullopt}},
      {"a cover drawn before it", {panel, screen}, {std::nullopt, std::nullopt}},
      {"an opaque rectangle covers a pixel in from its edges",
       {screen, box(100.5f, 200, 400, 600.5f, true)},
       {PixelBox{102, 201, 399, 599}, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(coveredParts(c.quads, 1080, 1920), c.parts);
  }
}

}  // namespace
}  // namespace rps
