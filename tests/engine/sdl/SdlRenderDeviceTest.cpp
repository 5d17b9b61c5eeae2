#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlTexture.h"

namespace rps::sdltest {
namespace {

// Packed as 0xRRGGBBAA, so 0x00FF00FF is green with full alpha. The Rgba constants below are the
// same colours as read back from the screen.
constexpr unsigned kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF;
const Rgba kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kBluePixel{0, 0, 255, 255},
    kWhitePixel{255, 255, 255, 255}, kBlackPixel{0, 0, 0, 255};

// Red on the left half, blue on the right, twice as wide as high.
constexpr const char* kHalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
    "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
    "<rect x='100' y='0' width='100' height='100' fill='#0000ff'/></svg>";

// Leaves the outline fields at their defaults. Tests that want an outline set them on the returned
// request.
TextRequest words(std::string text, FontFace face, int pixelSize, Color color) {
  TextRequest request;
  request.text = std::move(text);
  request.font = face;
  request.pixelSize = pixelSize;
  request.color = color;
  return request;
}

class SdlRenderDeviceTest : public HeadlessScreen {
 protected:
  // Pixels of the screen brighter than half in red.
  int litPixels() {
    // Only red is looked at, so white and red pixels count while black, green and blue ones do
    // not. The comparison adds 1 or 0 for each pixel.
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) lit += pixel(x, y).r > 128;
    return lit;
  }
};

struct SvgSizeCase {
  int width, height;
};

TEST_F(SdlRenderDeviceTest, SvgTakesExactlyTheSizeAskedFor) {
  ScratchFolder folder;
  std::string svg = folder.write("halves.svg", kHalvesSvg);
  // 60 x 30 keeps the drawing's two to one shape, 33 x 17 nearly does, and 64 x 64 and 10 x 40
  // distort it. The asked size must win over the shape each time, down to a single pixel.
  const SvgSizeCase cases[] = {{60, 30}, {33, 17}, {64, 64}, {10, 40}, {1, 1}};
  for (const SvgSizeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    TextureRef texture = device().loadSvg(svg, c.width, c.height);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), c.width);
    EXPECT_EQ(texture->height(), c.height);
    // The size the texture reports and the size SDL allocated are separate facts, so both are
    // compared with the request.
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(device().sdlTexture(*texture), nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
}

TEST_F(SdlRenderDeviceTest, SvgIsDrawnAsItsPicture) {
  ScratchFolder folder;
  TextureRef texture = device().loadSvg(folder.write("halves.svg", kHalvesSvg), 40, 20);
  ASSERT_TRUE(texture);
  device().clear({0, 0, 0, 1});
  drawWhole(*texture, whole(*texture));
  // The colours meet at x = 32 on the screen, so x = 8 and x = 56 lie well inside their halves,
  // away from any blending at the seam.
  EXPECT_TRUE(near(pixel(8, 32), kRedPixel));
  EXPECT_TRUE(near(pixel(56, 32), kBluePixel));
}

// Drawn ahead on the device's own thread, the picture is the one drawn on demand.
TEST_F(SdlRenderDeviceTest, SvgDrawnAheadIsThePictureDrawnOnDemand) {
  ScratchFolder folder;
  const std::string file = folder.write("halves.svg", kHalvesSvg);
  device().drawAhead(true);
  // The file and size are the same as in the loadSvg() call that follows, and drawing ahead is
  // switched on before the request is made.
  device().prepareSvg(file, 40, 20);
  TextureRef texture = device().loadSvg(file, 40, 20);
  ASSERT_TRUE(texture);
  device().clear({0, 0, 0, 1});
  drawWhole(*texture, whole(*texture));
  EXPECT_TRUE(near(pixel(8, 32), kRedPixel));
  EXPECT_TRUE(near(pixel(56, 32), kBluePixel));
}

// What is known of a picture's pixels (opaque, its opaque middle, one colour a row) is found on
// the thread that draws it ahead, and is what the picture drawn on demand shows.
TEST_F(SdlRenderDeviceTest, APictureDrawnAheadKnowsWhatOneDrawnOnDemandKnows) {
  ScratchFolder folder;
  const std::string framed =
      folder.write("framed.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                   "<rect x='10' y='20' width='80' height='60' fill='#ff0000'/></svg>");
  const std::string gradient =
      folder.write("gradient.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'><defs>"
                   "<linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#83D6F5'/>"
                   "<stop offset='1' stop-color='#0A9DAE'/></linearGradient></defs>"
                   "<rect width='100' height='100' fill='url(#g)'/></svg>");
  const std::string halves = folder.write("halves.svg", kHalvesSvg);
  for (const std::string& file : {framed, gradient, halves}) {
    SCOPED_TRACE(file);
    device().drawAhead(false);
    TextureRef onDemand = device().loadSvg(file, 100, 100);
    device().drawAhead(true);
    device().prepareSvg(file, 100, 100);
    TextureRef ahead = device().loadSvg(file, 100, 100);
    ASSERT_TRUE(onDemand && ahead);
    const auto& a = *std::static_pointer_cast<SdlTextureData>(ahead->data());
    const auto& d = *std::static_pointer_cast<SdlTextureData>(onDemand->data());
    EXPECT_EQ(a.opaque, d.opaque);
    EXPECT_TRUE(SDL_RectEquals(&a.opaqueInside, &d.opaqueInside));
    EXPECT_EQ(a.rowColours, d.rowColours);
  }
}

TEST_F(SdlRenderDeviceTest, SvgThatCannotBeReadGivesNothing) {
  ScratchFolder folder;
  struct Case {
    const char* name;
    std::string path;
    int width, height;
  };
  // The last two files hold a valid drawing, so only the width of 0 or 5000 can be the reason for
  // the refusal.
  const Case cases[] = {
      {"missing file", folder.file("missing.svg"), 10, 10},
      {"not a drawing", folder.write("notes.svg", "just some words"), 10, 10},
      {"no pixels asked for", folder.write("zero.svg", kHalvesSvg), 0, 10},
      {"larger than a texture may be", folder.write("huge.svg", kHalvesSvg), 5000, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(device().loadSvg(c.path, c.width, c.height));
  }
}

TEST_F(SdlRenderDeviceTest, PixelRowsAreListedFromTheBottom) {
  // Bottom row: red, green; top row: blue, white.
  const unsigned pixels[4] = {kRed, kGreen, kBlue, kWhite};
  // Each source pixel covers 32 screen pixels with its centre 16 in from the edge. The probes lie
  // 4 from the edges, outside the centres, where smoothing has no second colour to mix in.
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "smooth" : "sharp");
    TextureRef texture = device().createTexture(2, 2, pixels, smooth);
    ASSERT_TRUE(texture);
    device().clear({0, 0, 0, 1});
    drawWhole(*texture, whole(*texture));
    // Entry 0 is the lower-left pixel and shows at y = 60, near the bottom. Entry 2, blue, begins
    // the upper row and shows at (4,4).
    EXPECT_TRUE(near(pixel(4, 60), kRedPixel));
    EXPECT_TRUE(near(pixel(60, 60), kGreenPixel));
    EXPECT_TRUE(near(pixel(4, 4), kBluePixel));
    EXPECT_TRUE(near(pixel(60, 4), kWhitePixel));
  }
}

TEST_F(SdlRenderDeviceTest, ScaledGradientKeepsItsEndsWhereAsked) {
  const unsigned bottomUp[2] = {kRed, kBlue};
  TextureRef texture = device().createTexture(1, 2, bottomUp, true);
  ASSERT_TRUE(texture);
  device().clear({0, 0, 0, 1});
  drawWhole(*texture, whole(*texture));
  EXPECT_TRUE(near(pixel(32, 62), kRedPixel));
  EXPECT_TRUE(near(pixel(32, 1), kBluePixel));
  // Halfway up, smoothing has to mix both rows, so red and blue are both present. Sharp sampling
  // would leave one of them at 0.
  Rgba middle = pixel(32, 32);
  EXPECT_GT(middle.r, 0);
  EXPECT_GT(middle.b, 0);
}

// A part of the 2 x 2 texture and the one colour that should then fill the screen.
struct SourceCase {
  Rect src;  // origin at the texture's lower-left corner
  Rgba expected;
};

TEST_F(SdlRenderDeviceTest, SourceRectangleCountsFromTheLowerLeft) {
  const unsigned pixels[4] = {kRed, kGreen, kBlue, kWhite};
  TextureRef texture = device().createTexture(2, 2, pixels, false);
  ASSERT_TRUE(texture);
  const SourceCase cases[] = {
      {{0, 0, 1, 1}, kRedPixel},
      {{1, 0, 1, 1}, kGreenPixel},
      {{0, 1, 1, 1}, kBluePixel},
      {{1, 1, 1, 1}, kWhitePixel},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "src " << c.src.x << "," << c.src.y);
    device().clear({0, 0, 0, 1});
    drawWhole(*texture, c.src);
    // The single source pixel is stretched over the screen. Probing near two opposite corners
    // shows that none of its neighbours leaks in.
    EXPECT_TRUE(near(pixel(10, 50), c.expected));
    EXPECT_TRUE(near(pixel(50, 10), c.expected));
  }
}

// Four 4 x 4 quarters: red lower-left, green lower-right, blue upper-left, white upper-right.
std::vector<unsigned> quarters() {
  std::vector<unsigned> pixels;
  // Rows are added from the bottom up, so y < 4 is the lower half. Entry 0 is red, and entry 32,
  // the first of row 4, is blue.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pixels.push_back(y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite));
  return pixels;
}

// Corners keep their meaning in the picture and change only their place on the screen, which is
// how a turn or a mirroring is expressed.
struct PlacementCase {
  const char* name;
  Vec2 corners[4];  // lower-left, lower-right, upper-right, upper-left of the picture
  // What lands in the screen's quarters.
  Rgba topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(SdlRenderDeviceTest, PictureFollowsItsCorners) {
  std::vector<unsigned> pixels = quarters();
  TextureRef texture = device().createTexture(8, 8, pixels.data(), false);
  ASSERT_TRUE(texture);
  // For the quarter turn, the picture's red lower-left corner goes to {64,64}, the screen's bottom
  // right. Green goes to the top right, white to the top left and blue to the bottom left.
  const PlacementCase cases[] = {
      {"upright", {{0, 64}, {64, 64}, {64, 0}, {0, 0}}, kBluePixel, kWhitePixel, kRedPixel, kGreenPixel},
      {"mirrored sideways", {{64, 64}, {0, 64}, {0, 0}, {64, 0}}, kWhitePixel, kBluePixel, kGreenPixel, kRedPixel},
      {"upside down", {{0, 0}, {64, 0}, {64, 64}, {0, 64}}, kRedPixel, kGreenPixel, kBluePixel, kWhitePixel},
      {"turned a quarter", {{64, 64}, {64, 0}, {0, 0}, {0, 64}}, kWhitePixel, kGreenPixel, kBluePixel, kRedPixel},
      {"turned half way", {{64, 0}, {0, 0}, {0, 64}, {64, 64}}, kGreenPixel, kRedPixel, kWhitePixel, kBluePixel},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    device().clear({0, 0, 0, 1});
    device().drawQuad(*texture, whole(*texture), c.corners, {1, 1, 1, 1});
    // The probes are the middles of the four screen quarters, as far as possible from the seams.
    EXPECT_TRUE(near(pixel(16, 16), c.topLeft));
    EXPECT_TRUE(near(pixel(48, 16), c.topRight));
    EXPECT_TRUE(near(pixel(16, 48), c.bottomLeft));
    EXPECT_TRUE(near(pixel(48, 48), c.bottomRight));
  }
}

// What the device promises to paint of a copied picture is exactly what it paints (inside the
// screen), wherever the edges fall between pixels or on them.
TEST_F(SdlRenderDeviceTest, PaintedPixelsAreThoseTheCopyPaints) {
  std::vector<unsigned> white(7 * 5, kWhite);
  TextureRef texture = device().createTexture(7, 5, white.data(), false);
  ASSERT_TRUE(texture);
  for (const Edges& c : copyPlacements()) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
    // The larger y is the lower edge on the screen, so y1 goes with the picture's two lower
    // corners.
    const Vec2 corners[4] = {{c.x0, c.y1}, {c.x1, c.y1}, {c.x1, c.y0}, {c.x0, c.y0}};
    auto box = device().paintedPixels(*texture, whole(*texture), corners);
    ASSERT_TRUE(box);
    device().clear({0, 0, 0, 1});
    device().drawQuad(*texture, whole(*texture), corners, {1, 1, 1, 1});
    // Starts inside out, with the minimum at the far edge and the maximum at 0, so the first lit
    // pixel sets all four sides.
    PixelBox lit{kWidth, kHeight, 0, 0};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        bool white = pixel(x, y).r > 128;
        bool promised = x >= box->x0 && x < box->x1 && y >= box->y0 && y < box->y1;
        // Checks one direction: no promised pixel may stay dark. The comparison of the boxes after
        // the loops checks the other, that nothing outside the promise was lit.
        if (promised) {
          ASSERT_TRUE(white) << "pixel " << x << "," << y;
        }
        // The upper bounds are exclusive, hence the + 1. A single lit pixel at (5,7) gives the box
        // 5,7 to 6,8.
        if (white) lit = {std::min(lit.x0, x), std::min(lit.y0, y), std::max(lit.x1, x + 1), std::max(lit.y1, y + 1)};
      }
    // The promised box may reach past the screen, where no pixel can be read, so it is cut to the
    // screen before comparing.
    PixelBox onScreen{std::max(box->x0, 0), std::max(box->y0, 0), std::min(box->x1, kWidth),
                      std::min(box->y1, kHeight)};
    EXPECT_EQ(onScreen, lit);
  }
}

TEST_F(SdlRenderDeviceTest, PaintedPixelsAreUnknownForTurnedMirroredOrSlantedPictures) {
  std::vector<unsigned> white(4 * 4, kWhite);
  TextureRef texture = device().createTexture(4, 4, white.data(), false);
  ASSERT_TRUE(texture);
  // The turned and mirrored corners still fill the whole screen squarely. They are refused for
  // their order, not for the area they cover.
  const Vec2 turned[4] = {{64, 64}, {64, 0}, {0, 0}, {0, 64}};
  const Vec2 mirrored[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
  // Each corner is shifted by 4 along one side, so no edge runs level or upright any more.
  const Vec2 slanted[4] = {{0, 60}, {60, 64}, {64, 4}, {4, 0}};
  EXPECT_FALSE(device().paintedPixels(*texture, whole(*texture), turned));
  EXPECT_FALSE(device().paintedPixels(*texture, whole(*texture), mirrored));
  EXPECT_FALSE(device().paintedPixels(*texture, whole(*texture), slanted));
  EXPECT_FALSE(device().paintedPixels(*texture, {0.5f, 0, 3, 4}, mirrored));
}

// A panel with see-through edges: its settled pixels come out the same over any background,
// stretched or shrunk, wherever its edges fall.
TEST_F(SdlRenderDeviceTest, SettledPixelsDoNotDependOnWhatWasUnder) {
  // The two textures are drawn on top of each other: the panel under test, and a plain white one
  // that serves only as the second background.
  const std::vector<unsigned> panel = edgedPanel();
  TextureRef texture = device().createTexture(kPanelSide, kPanelSide, panel.data(), false);
  std::vector<unsigned> white(4, kWhite);
  TextureRef background = device().createTexture(2, 2, white.data(), false);
  ASSERT_TRUE(texture && background);
  for (const Edges& c : panelPlacements()) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
    const Vec2 corners[4] = {{c.x0, c.y1}, {c.x1, c.y1}, {c.x1, c.y0}, {c.x0, c.y0}};
    auto box = device().settledPixels(*texture, whole(*texture), corners, {1, 1, 1, 1});
    ASSERT_TRUE(box);
    // A tint alpha just below 1 lets the background through everywhere, so no pixel is settled and
    // the answer must be empty.
    EXPECT_FALSE(device().settledPixels(*texture, whole(*texture), corners, {1, 1, 1, 0.99f}));
    std::vector<Rgba> overBlack, overWhite;
    // The same panel is drawn once over black and once over white. Both passes walk the box in the
    // same order, so equal indexes mean the same screen pixel.
    for (auto* under : {&overBlack, &overWhite}) {
      device().clear({0, 0, 0, 1});
      const Vec2 screen[4] = {{0, kHeight}, {kWidth, kHeight}, {kWidth, 0}, {0, 0}};
      if (under == &overWhite) device().drawQuad(*background, whole(*background), screen, {1, 1, 1, 1});
      device().drawQuad(*texture, whole(*texture), corners, {1, 1, 1, 1});
      for (int y = std::max(box->y0, 0); y < std::min(box->y1, kHeight); ++y)
        for (int x = std::max(box->x0, 0); x < std::min(box->x1, kWidth); ++x) under->push_back(pixel(x, y));
    }
    // An empty list would let the comparison below pass without looking at a single pixel.
    ASSERT_FALSE(overBlack.empty());
    for (std::size_t i = 0; i < overBlack.size(); ++i) {
      const Rgba &a = overBlack[i], &b = overWhite[i];
      // Compared exactly rather than with near(), since even a small share of the background would
      // make the two passes differ.
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "pixel " << i;
    }
  }
}

TEST_F(SdlRenderDeviceTest, SlantedPictureFollowsItsCornersAndTint) {
  std::vector<unsigned> pixels = quarters();
  TextureRef texture = device().createTexture(8, 8, pixels.data(), false);
  ASSERT_TRUE(texture);
  device().clear({0, 0, 0, 1});
  // Leaning right: its upper edge sits half a screen further right than its lower edge.
  const Vec2 corners[4] = {{0, 64}, {32, 64}, {64, 0}, {32, 0}};
  device().drawQuad(*texture, whole(*texture), corners, {1, 1, 1, 1});
  // At y = 48, a quarter of the way up, the picture spans x = 8 to 40, so x = 16 falls in its left
  // half and x = 32 in its right. At y = 16 it spans 24 to 56, which puts 32 on blue and 48 on
  // white.
  EXPECT_TRUE(near(pixel(16, 48), kRedPixel));
  EXPECT_TRUE(near(pixel(32, 48), kGreenPixel));
  EXPECT_TRUE(near(pixel(32, 16), kBluePixel));
  EXPECT_TRUE(near(pixel(48, 16), kWhitePixel));
  EXPECT_TRUE(near(pixel(60, 60), kBlackPixel));
  EXPECT_TRUE(near(pixel(4, 4), kBlackPixel));

  device().clear({0, 0, 0, 1});
  device().drawQuad(*texture, whole(*texture), corners, {1, 0.5f, 0, 1});
  // White times the tint gives 255, 127.5 rounded to 128, and 0.
  EXPECT_TRUE(near(pixel(48, 16), {255, 128, 0, 255}));
}

struct TintCase {
  const char* name;
  Color tint;
  Rgba expected;  // a white picture over black
};

TEST_F(SdlRenderDeviceTest, TintMultipliesThePicture) {
  const unsigned white[1] = {kWhite};
  TextureRef texture = device().createTexture(1, 1, white, false);
  ASSERT_TRUE(texture);
  // Tint values are held to the range 0 to 1, so {2, -1, 1, 1} acts as {1, 0, 1, 1}. At half
  // alpha, white over black gives 128 while the screen's own alpha stays 255.
  const TintCase cases[] = {
      {"none", {1, 1, 1, 1}, {255, 255, 255, 255}},          {"orange", {1, 0.5f, 0, 1}, {255, 128, 0, 255}},
      {"half faded", {1, 1, 1, 0.5f}, {128, 128, 128, 255}}, {"faded out", {1, 1, 1, 0}, {0, 0, 0, 255}},
      {"out of range", {2, -1, 1, 1}, {255, 0, 255, 255}},
  };
  const Vec2 turned[4] = {{64, 64}, {64, 0}, {0, 0}, {0, 64}};
  for (const TintCase& c : cases) {
    SCOPED_TRACE(c.name);
    device().clear({0, 0, 0, 1});
    drawWhole(*texture, whole(*texture), c.tint);
    EXPECT_TRUE(near(pixel(32, 32), c.expected));
    // Needed between the two draws: a half faded picture blended over the first result would come
    // out brighter than 128.
    device().clear({0, 0, 0, 1});
    device().drawQuad(*texture, whole(*texture), turned, c.tint);
    EXPECT_TRUE(near(pixel(32, 32), c.expected)) << "turned";
  }
}

TEST_F(SdlRenderDeviceTest, QuadCoversOnlyItsCorners) {
  const unsigned white[1] = {kWhite};
  TextureRef texture = device().createTexture(1, 1, white, false);
  ASSERT_TRUE(texture);
  device().clear({0, 0, 0, 1});
  // The lower left quarter of the screen (screen pixels run down from the top).
  const Vec2 corners[4] = {{0, 64}, {32, 64}, {32, 32}, {0, 32}};
  device().drawQuad(*texture, whole(*texture), corners, {1, 1, 1, 1});
  // The second probe lies to the right of the quad and the third above it. If y ran upwards, the
  // third would be lit instead of the first.
  EXPECT_TRUE(near(pixel(16, 48), kWhitePixel));
  EXPECT_TRUE(near(pixel(48, 48), kBlackPixel));
  EXPECT_TRUE(near(pixel(16, 16), kBlackPixel));
}

TEST_F(SdlRenderDeviceTest, TextureOfAnotherDeviceIsNotDrawn) {
  NullRenderDevice other;
  // NullRenderDevice hands out a texture even for null pixels, so there is something to pass to
  // the wrong device.
  TextureRef foreign = other.createTexture(1, 1, nullptr, false);
  device().clear({0, 0, 0, 1});
  drawWhole(*foreign, whole(*foreign));
  EXPECT_TRUE(near(pixel(32, 32), kBlackPixel));
  // A texture this device did not make has no SDL texture here. Drawing it is skipped and leaves
  // the cleared screen black.
  EXPECT_EQ(device().sdlTexture(*foreign), nullptr);
}

TEST_F(SdlRenderDeviceTest, PixelsThatDoNotMakeATextureGiveNothing) {
  const unsigned one[1] = {kWhite};
  // Each call has one bad argument and is otherwise valid: a zero width, a negative height, then
  // missing pixels.
  EXPECT_FALSE(device().createTexture(0, 1, one, false));
  EXPECT_FALSE(device().createTexture(1, -2, one, false));
  EXPECT_FALSE(device().createTexture(1, 1, nullptr, false));
}

TEST_F(SdlRenderDeviceTest, AccentedCapitalsRenderInBothFaces) {
  for (FontFace face : {FontFace::Headline, FontFace::Body}) {
    SCOPED_TRACE(face == FontFace::Headline ? "headline" : "body");
    TextRequest request = words("ŞĞİÄÖÜÑØÅÉ", face, 24, {1, 1, 1, 1});
    TextureRef text = device().renderText(request);
    ASSERT_TRUE(text);
    // Ten letters on one line must come out wider than high.
    EXPECT_GT(text->width(), text->height());
    device().clear({0, 0, 0, 1});
    drawWhole(*text, whole(*text));
    int lit = litPixels();
    EXPECT_GT(lit, 0);
    // Real letters leave gaps, so less than half of the screen may be lit. A solid block in place
    // of the text would go over that.
    EXPECT_LT(lit, kWidth * kHeight / 2);
  }
}

TEST_F(SdlRenderDeviceTest, OutlineGrowsTheTextOnEverySideInItsColour) {
  // Black text on a black screen lights nothing, so whatever litPixels() counts after the second
  // draw comes from the red outline.
  TextRequest plain = words("Rock", FontFace::Headline, 30, {0, 0, 0, 1});
  TextRequest outlined = plain;
  outlined.outlinePixels = 3;
  outlined.outlineColor = {1, 0, 0, 1};
  TextureRef a = device().renderText(plain), b = device().renderText(outlined);
  ASSERT_TRUE(a && b);
  // An outline of 3 adds 3 on the left and 3 on the right, and the same above and below, hence 6
  // in each direction.
  EXPECT_EQ(b->width(), a->width() + 6);
  EXPECT_EQ(b->height(), a->height() + 6);
  device().clear({0, 0, 0, 1});
  drawWhole(*a, whole(*a));
  EXPECT_EQ(litPixels(), 0);
  // No clear is needed in between, as the check above has just shown that the plain text left
  // nothing lit.
  drawWhole(*b, whole(*b));
  EXPECT_GT(litPixels(), 0);
}

TEST_F(SdlRenderDeviceTest, LineBreakStacksLines) {
  TextureRef one = device().renderText(words("Paper", FontFace::Body, 20, {1, 1, 1, 1}));
  TextureRef two = device().renderText(words("Paper\nScissors", FontFace::Body, 20, {1, 1, 1, 1}));
  ASSERT_TRUE(one && two);
  // Allows 4 pixels of slack for line spacing: if one line were 24 high, two would need at least
  // 44.
  EXPECT_GE(two->height(), one->height() * 2 - 4);
}

TEST_F(SdlRenderDeviceTest, EmptyTextGivesNothing) {
  EXPECT_FALSE(device().renderText(words("", FontFace::Body, 20, {1, 1, 1, 1})));
}

TEST_F(SdlRenderDeviceTest, TextIsRenderedOncePerLook) {
  TextRequest request = words("Scissors", FontFace::Body, 20, {1, 1, 1, 1});
  TextureRef first = device().renderText(request);
  // Compares the references themselves, so an equal looking but newly rendered texture would fail.
  EXPECT_EQ(device().renderText(request), first);
  struct Change {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*apply)(TextRequest&);
  };
  const Change changes[] = {
      {"text", [](TextRequest& r) { r.text = "Scissors!"; }},
      {"face", [](TextRequest& r) { r.font = FontFace::Headline; }},
      {"size", [](TextRequest& r) { r.pixelSize = 21; }},
      {"colour",
       [](TextRequest& r) {
         r.color = {1, 0, 0, 1};
       }},
      {"outline", [](TextRequest& r) { r.outlinePixels = 2; }},
      {"outline colour",
       [](TextRequest& r) {
         // The width is set as well, because without an outline its colour would make no visible
         // difference.
         r.outlinePixels = 2;
         r.outlineColor = {0, 1, 0, 1};
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // Each change starts from a copy of the first request, so the cases do not build on one
    // another.
    TextRequest changed = request;
    c.apply(changed);
    EXPECT_NE(device().renderText(changed), first);
  }
}

TEST_F(SdlRenderDeviceTest, TextCacheForgetsTheLongestUnused) {
  TextRequest request = words("first", FontFace::Body, 12, {1, 1, 1, 1});
  // Holding this reference keeps the old texture alive, so a new one cannot turn up at the same
  // address and pass for it.
  TextureRef first = device().renderText(request);
  // The fillers are all different and number as many as the cache has entries. Together with the
  // first text that is one too many, and the first is the one unused for longest.
  for (std::size_t i = 0; i < SdlRenderDevice::kTextCacheEntries; ++i)
    device().renderText(words("filler " + std::to_string(i), FontFace::Body, 12, {1, 1, 1, 1}));
  EXPECT_NE(device().renderText(request), first);
}

// A text asked for in every frame stays the one texture; one not asked for during a second of
// frames is forgotten with its pixels, and asked for again it is rendered again.
TEST_F(SdlRenderDeviceTest, TextNotUsedForASecondOfFramesIsForgotten) {
  const TextRequest kept = words("kept", FontFace::Body, 12, {1, 1, 1, 1});
  const TextRequest left = words("left", FontFace::Body, 12, {1, 1, 1, 1});
  const std::weak_ptr<Texture> keptTexture = device().renderText(kept);
  const std::weak_ptr<Texture> leftTexture = device().renderText(left);
  for (unsigned frame = 0; frame < 2 * SdlRenderDevice::kIdleFrames; ++frame) {
    EXPECT_EQ(device().renderText(kept), keptTexture.lock()) << "frame " << frame;
    device().present();
  }
  EXPECT_TRUE(leftTexture.expired());
  TextureRef again = device().renderText(left);
  ASSERT_TRUE(again);
  EXPECT_GT(again->width(), 0);
}

TEST_F(SdlRenderDeviceTest, MissingFontFallsBackWithOneWarningPerFace) {
  // Created before the device, so that warnings are caught whether they come while it is built or
  // on the first use of a font.
  LogLines log;
  SdlRenderDevice fallback(device().renderer(), kWidth, kHeight, {"/nonexistent/a.otf", "/nonexistent/b.ttf"});
  // Both faces are asked for at two sizes. Text must still come out each time, while the second
  // size must not repeat the warning.
  for (int size : {20, 24}) {
    EXPECT_TRUE(fallback.renderText(words("Taş", FontFace::Headline, size, {1, 1, 1, 1})));
    EXPECT_TRUE(fallback.renderText(words("Kağıt", FontFace::Body, size, {1, 1, 1, 1})));
  }
  EXPECT_EQ(log.count(log::Level::Warning, "/nonexistent/a.otf"), 1);
  EXPECT_EQ(log.count(log::Level::Warning, "/nonexistent/b.ttf"), 1);
}

TEST_F(SdlRenderDeviceTest, TexturesMayOutliveTheirDevice) {
  // Declared outside the block so that it is still held when shortLived is destroyed at the
  // block's end.
  TextureRef kept;
  {
    SdlRenderDevice shortLived(device().renderer(), kWidth, kHeight, gameFonts());
    kept = shortLived.renderText(words("Makas", FontFace::Body, 20, {1, 1, 1, 1}));
    ASSERT_TRUE(kept);
  }
  // The two devices shared one renderer, yet the one still alive does not take over the other's
  // texture.
  EXPECT_EQ(device().sdlTexture(*kept), nullptr);
  kept.reset();  // must not touch a renderer the device no longer vouches for
  // The font library stays up for the devices still there.
  EXPECT_TRUE(device().renderText(words("Taş", FontFace::Headline, 20, {1, 1, 1, 1})));
}

TEST_F(SdlRenderDeviceTest, ScreenshotIsAPngOfTheScreen) {
  ScratchFolder folder;
  const unsigned white[1] = {kWhite};
  TextureRef texture = device().createTexture(1, 1, white, false);
  // The three channels of this colour differ, so red and blue swapped in the file would show in
  // the check of the right half.
  device().clear(Color::rgb(0x336699));
  const Vec2 leftHalf[4] = {{0, 64}, {32, 64}, {32, 0}, {0, 0}};
  // The white pixel times a red tint gives a pure red left half, next to the background colour on
  // the right.
  device().drawQuad(*texture, whole(*texture), leftHalf, {1, 0, 0, 1});
  std::string file = folder.file("shot.png");
  ASSERT_TRUE(device().savePng(file));

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // The loader may choose another pixel format for the file, so it is brought to R, G, B, A byte
  // order before pixels are read.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(rgba);
  EXPECT_EQ(rgba->w, kWidth);
  EXPECT_EQ(rgba->h, kHeight);
  EXPECT_TRUE(near(pixelAt(rgba, 10, 40), kRedPixel));
  EXPECT_TRUE(near(pixelAt(rgba, 50, 40), {0x33, 0x66, 0x99, 255}));
  SDL_FreeSurface(rgba);
}

TEST_F(SdlRenderDeviceTest, ScreenshotThatCannotBeWrittenSaysSo) {
  LogLines log;
  // The folder does not exist, so the file cannot be created. The call returns false and logs a
  // single error naming the path.
  EXPECT_FALSE(device().savePng("/nonexistent/folder/shot.png"));
  EXPECT_EQ(log.count(log::Level::Error, "/nonexistent/folder/shot.png"), 1);
}

}  // namespace
}  // namespace rps::sdltest
