// The picture cache: each SVG's header is read once, each picture is rasterised once per pixel
// size and only when it is first drawn, and a purge lets go of what can be made again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SvgHeader.h"
#include "engine/sdl/SdlTestSupport.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace rps {
namespace {

// A render device that counts rasterisations and hands out textures with device pixels.
class CountingRenderDevice : public NullRenderDevice {
 public:
  // The request is counted here and not where a sprite is asked for, so the counter tells when the
  // cache really turned to the device.
  TextureRef loadSvg(const std::string& path, int width, int height) override {
    ++rasterised;
    return std::make_shared<Texture>(width, height, std::make_shared<TextureData>(), path);
  }
  TextureRef createTexture(int width, int height, const unsigned*, bool) override {
    ++made;
    return std::make_shared<Texture>(width, height, std::make_shared<TextureData>(), "pixels");
  }
  void prepareSvg(const std::string& path, int width, int height) override {
    // Keeps the file name without its folder, as in "badge.svg 40x20", so the record does not
    // depend on where the scratch folder lies. A path without a slash is kept whole, because npos
    // + 1 wraps to 0.
    prepared.push_back(path.substr(path.rfind('/') + 1) + " " + std::to_string(width) + "x" + std::to_string(height));
  }
  // Goes into the same list as the requests, so a test can see that the drop came before them.
  void dropPrepared() override { prepared.push_back("drop"); }
  int rasterised = 0;
  int made = 0;
  std::vector<std::string> prepared;
};

// Twice as wide as it is high; the expected sizes in the tests below rest on this shape.
constexpr const char* kBadge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect/></svg>)";

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::reset();
    Runtime::get().devices().setRender(&device);
    folder.write("badge.svg", kBadge);
    assets::setRoot(folder.file(""));
  }
  void TearDown() override {
    assets::setRoot(RPS_ASSET_DIR);
    Runtime::get().devices().setRender(nullptr);
    Runtime::reset();
  }
  void draw(const SpriteRef& s) { s->texture->data(); }

  sdltest::ScratchFolder folder;
  CountingRenderDevice device;
};

// The same name, size and pivot give back the same sprite, so two draws cost one rasterisation.
// Doubling the scale doubles the width and needs a second one. A different pivot makes a new
// sprite but shares the texture, so it costs none.
TEST_F(AssetsTest, APictureIsRasterisedWhenFirstDrawnAndOncePerSize) {
  SpriteRef first = assets::sprite("badge", 1.0f);
  SpriteRef again = assets::sprite("badge", 1.0f);
  EXPECT_EQ(first, again);
  EXPECT_EQ(device.rasterised, 0) << "nothing is rasterised before it is drawn";
  draw(first);
  draw(again);
  EXPECT_EQ(device.rasterised, 1);

  SpriteRef twice = assets::sprite("badge", 2.0f);
  EXPECT_EQ(twice->texture->width(), 2 * first->texture->width());
  draw(twice);
  EXPECT_EQ(device.rasterised, 2);

  SpriteRef otherPivot = assets::sprite("badge", 1.0f, 0.0f, 0.5f);
  EXPECT_NE(otherPivot, first);
  EXPECT_EQ(otherPivot->texture, first->texture) << "the same pixels serve every pivot";
}

TEST_F(AssetsTest, PicturesOfFixedPixelsAreMadeOnce) {
  SpriteRef avatar = assets::spriteOfPixels("badge", 128, 128);
  // The avatar itself is never drawn: the first pass rasterises the shared texture and the other
  // four find it made.
  for (int screen = 0; screen < 5; ++screen) draw(assets::spriteOfPixels("badge", 128, 128));
  EXPECT_EQ(device.rasterised, 1);
  EXPECT_EQ(avatar->texture->width(), 128);
  EXPECT_EQ(avatar->pivotX, 0.0f);
}

TEST_F(AssetsTest, AKnownSizeIsNeverReadAgain) {
  EXPECT_EQ(assets::svgSize("badge").x, 200.0f);
  // The file is replaced by text that holds no size, so a height of 100 can only come from the
  // first reading, which kept both numbers although just the width was asked for.
  folder.write("badge.svg", "no longer a drawing");
  EXPECT_EQ(assets::svgSize("badge").y, 100.0f);
  EXPECT_TRUE(assets::exists("badge"));
  EXPECT_FALSE(assets::exists("missing"));
}

// With an index the sizes come from it alone: a drawing it lists is not opened, one it does not
// list is not there.
TEST_F(AssetsTest, ARootWithAnIndexTakesEverySizeFromIt) {
  // The index says 300 by 150 where the file says 200 by 100, so the answer tells which of them
  // was used. The other two names each exist on one side only: flags/tr has a line but no file,
  // unlisted has a file but no line.
  folder.write("pictures.txt", "# sizes\nbadge 300 150\nflags/tr 120 80\n");
  folder.write("unlisted.svg", kBadge);
  assets::setRoot(folder.file(""));
  EXPECT_EQ(assets::svgSize("badge").x, 300.0f);
  EXPECT_EQ(assets::svgSize("badge").y, 150.0f);
  SpriteRef badge = assets::sprite("badge", 1.0f);
  EXPECT_EQ(badge->texture->width(), 2 * badge->texture->height()) << "drawn in the index's shape, not the file's";
  EXPECT_TRUE(assets::exists("flags/tr")) << "listed, though no file is there";
  EXPECT_FALSE(assets::exists("unlisted")) << "on disk, but not in the index";
  EXPECT_FALSE(assets::exists("missing"));
}

struct UnusableIndex {
  std::string text;
  std::string reason;
  friend void PrintTo(const UnusableIndex& c, std::ostream* os) { *os << c.reason; }
};

class AssetsUnusableIndexTest : public AssetsTest, public ::testing::WithParamInterface<UnusableIndex> {};

TEST_P(AssetsUnusableIndexTest, IsSaidOnceAndEachFileIsReadInstead) {
  folder.write("pictures.txt", GetParam().text);
  assets::setRoot(folder.file(""));
  std::vector<std::string> warnings;
  // The sink is changed after the root is set and before the first lookup, which is when the index
  // is judged and the warning given.
  log::Sink previous = log::setSink([&warnings](log::Level level, std::string_view text) {
    if (level == log::Level::Warning) warnings.emplace_back(text);
  });
  // 200 is the width in the file itself. The second lookup is there to show that the warning does
  // not come again.
  EXPECT_EQ(assets::svgSize("badge").x, 200.0f);
  EXPECT_TRUE(assets::exists("badge"));
  // The sink refers to the local list, so it is taken out before the ASSERT below, which can leave
  // the function early.
  log::setSink(previous);
  ASSERT_EQ(warnings.size(), 1u) << "said once, at the first picture";
  EXPECT_EQ(warnings[0], "The picture index pictures.txt cannot be used (" + GetParam().reason +
                             "); each drawing's size is read from its file");
}

// Far larger than any index of the game, and cut at a line's end where it is read: none of it
// is taken, not the lines before the cut.
std::string oversizedIndex() {
  std::string text;
  // The loop goes on while the text has at most 2^20 = 1048576 bytes, so the result is past the
  // limit named in the expected warning. Each line is well formed, which leaves the size as the
  // one reason to refuse it.
  for (int i = 0; text.size() <= (1u << 20); ++i) text += "art/drawing" + std::to_string(i) + " 10 10\n";
  return text;
}

// The first index lacks a height on its only line; the second has nothing wrong but its length.
INSTANTIATE_TEST_SUITE_P(Indexes, AssetsUnusableIndexTest,
                         ::testing::Values(UnusableIndex{"badge 300\n", "line 1 is not a name, a width and a height"},
                                           UnusableIndex{oversizedIndex(), "it is larger than 1048576 bytes"}));

// The draws at scales 1 and 3 make two rasterisations. The purge counts the two textures still
// held here, one from a drawing and one from raw pixels, and both references stay usable: the next
// data() makes the pixels again, bringing the counts to 3 and 2. The picture at scale 3 was held
// by the cache alone, so asking for it afterwards costs a fourth rasterisation.
TEST_F(AssetsTest, PurgeForgetsWhatNobodyHoldsAndRemakesTheRestWhenDrawn) {
  SpriteRef held = assets::sprite("badge", 1.0f);
  draw(held);
  draw(assets::sprite("badge", 3.0f));
  unsigned white = 0xffffffffu;
  TextureRef pixels = assets::texture(1, 1, &white, false);
  pixels->data();
  ASSERT_EQ(device.rasterised, 2);

  EXPECT_EQ(assets::purge(), 2u) << "the held picture and the held pixels gave up their device pixels";
  EXPECT_FALSE(held->texture->made());
  EXPECT_FALSE(pixels->made());
  draw(held);
  pixels->data();
  EXPECT_EQ(device.rasterised, 3);
  EXPECT_EQ(device.made, 2);
  draw(assets::sprite("badge", 3.0f));
  EXPECT_EQ(device.rasterised, 4) << "the picture nobody held was forgotten";
}

// A texture is found again by its size, its pixels and its flag together. The second array differs
// from the first in a single bit, and 2 by 1 has as many pixels as 1 by 2, so neither a partial
// comparison nor a pixel count would pass. A width of zero gives null instead of a texture.
TEST_F(AssetsTest, TheSamePixelsGiveTheSameTexture) {
  const unsigned gradient[2] = {0x102030ffu, 0x405060ffu};
  const unsigned other[2] = {0x102030ffu, 0x405061ffu};
  TextureRef first = assets::texture(1, 2, gradient, true);
  EXPECT_EQ(assets::texture(1, 2, gradient, true), first);
  EXPECT_NE(assets::texture(1, 2, gradient, false), first);
  EXPECT_NE(assets::texture(1, 2, other, true), first);
  EXPECT_NE(assets::texture(2, 1, gradient, true), first);
  EXPECT_EQ(assets::texture(0, 2, gradient, true), nullptr);
}

TEST_F(AssetsTest, AnEmptyRootReadsNamesFromTheWorkingFolder) {
  folder.write("table.tsv", "name\tfile\n");
  char here[4096];
  // The working folder belongs to the process, so it is remembered here and restored before the
  // test ends.
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(folder.file("").c_str()), 0);
  assets::setRoot("");
  EXPECT_EQ(assets::path("sounds/a.ogg"), "sounds/a.ogg");
  EXPECT_EQ(assets::read("table.tsv"), "name\tfile\n");
  // The second argument caps the bytes read: 4 gives "name". A missing file gives nullopt, which a
  // caller can tell from an empty one.
  EXPECT_EQ(assets::read("table.tsv", 4), "name");
  EXPECT_EQ(assets::read("missing.tsv"), std::nullopt);
  EXPECT_EQ(assets::svgSize("badge").x, 200.0f);
  ASSERT_EQ(chdir(here), 0);
  assets::setRoot("some/root");
  EXPECT_EQ(assets::path("sounds/a.ogg"), "some/root/sounds/a.ogg");
}

TEST(SvgHeaderTest, ReadsTheRootElementsSize) {
  struct Case {
    const char* head;
    float width, height;
  };
  // The cases cover a declaration before the root, attributes in either order, spaces around the
  // equals sign, and stroke-width, which must not be taken for width (4, not 9). A value without
  // quotes counts as 0 but does not spoil the other one, and text without a size gives 0 by 0.
  const Case cases[] = {
      {R"(<svg width="120" height="80">)", 120, 80},
      {R"(<?xml version="1.0"?><svg xmlns="x" viewBox="0 0 1 1" height = "7.5" width="3">)", 3, 7.5f},
      {R"(<svg stroke-width="9" width="4" height="5">)", 4, 5},
      {R"(<svg>)", 0, 0},
      {R"(<svg width=120 height="80">)", 0, 80},
      {"no drawing", 0, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    SvgSize size = declaredSvgSize(c.head);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}

// A screen's pictures are asked for ahead as it loads (the device draws each once, however
// often it is asked): the shown ones first, from the top of the drawing down, then the hidden
// ones; what the last screen asked for and never drew is let go first.
TEST_F(AssetsTest, AScreenAsksForItsPicturesAheadShownOnesFirst) {
  Screens::add({"AssetsTest.Board", 9301, [] {
                  ScreenObject& board = ScreenObject::create("Board");
                  board.addSprite(assets::sprite("badge", 1.0f));
                  ScreenObject& top = ScreenObject::create("Top");
                  top.addSprite(assets::sprite("badge", 3.0f));
                  // The higher layer would put this picture first among the requests, but the test
                  // has it drawn before the load, so it must be missing from them.
                  top.sortingLayer = 2;
                  ScreenObject& panel = ScreenObject::create("Panel", &board);
                  panel.addSprite(assets::sprite("badge", 2.0f));
                  panel.setShown(false);
                }});
  // The width at scale 1. The badge's shape makes the height half of it, and the hidden panel at
  // scale 2 is twice as large both ways.
  const int side = assets::sprite("badge", 1.0f)->texture->width();
  draw(assets::sprite("badge", 3.0f));  // drawn already: not asked for again
  Screens::load("AssetsTest.Board");
  Runtime::get().step(1.0f / 60);
  const std::string one = "badge.svg " + std::to_string(side) + "x" + std::to_string(side / 2);
  const std::string two = "badge.svg " + std::to_string(2 * side) + "x" + std::to_string(side);
  // Keeps the first appearance of each entry in its order, since the device may be asked for the
  // same picture several times. What remains is the drop, the board's picture, then the hidden
  // panel's.
  std::vector<std::string> firstAsked;
  for (const std::string& asked : device.prepared)
    if (std::find(firstAsked.begin(), firstAsked.end(), asked) == firstAsked.end()) firstAsked.push_back(asked);
  EXPECT_EQ(firstAsked, (std::vector<std::string>{"drop", one, two}));
}

// Of the hidden parts, the one that opens soon (the menu's search) is asked for first, then the
// others in their order; all are queued to be made ahead in that order too.
TEST_F(AssetsTest, AHiddenPartThatOpensSoonIsAskedForBeforeTheOthers) {
  Screens::add({"AssetsTest.Panels", 9304, [] {
                  for (int i = 1; i <= 3; ++i) {
                    ScreenObject& panel = ScreenObject::create("Panel" + std::to_string(i));
                    panel.addSprite(assets::sprite("badge", static_cast<float>(i)));
                    panel.setShown(false);
                    if (i == 3) panel.opensSoon();
                  }
                }});
  Screens::load("AssetsTest.Panels");
  Runtime::get().step(1.0f / 60);
  const int side = assets::sprite("badge", 1.0f)->texture->width();
  auto asked = [side](int scale) {
    return "badge.svg " + std::to_string(scale * side) + "x" + std::to_string(scale * side / 2);
  };
  std::vector<std::string> firstAsked;  // the device draws each once, however often asked
  for (const std::string& picture : device.prepared)
    if (std::find(firstAsked.begin(), firstAsked.end(), picture) == firstAsked.end()) firstAsked.push_back(picture);
  EXPECT_EQ(firstAsked, (std::vector<std::string>{"drop", asked(3), asked(1), asked(2)}));
  EXPECT_EQ(Runtime::get().texturesAhead().queued(), 3u);
}

// The pictures of a screen that is left go with it, unless the new screen shows them too or
// something still holds them; the new screen makes again what it shows.
TEST_F(AssetsTest, AScreenLeftTakesThePicturesOnlyItHeldAlong) {
  Screens::add({"AssetsTest.First", 9302, [] {
                  ScreenObject::create("Both").addSprite(assets::sprite("badge", 1.0f));
                  ScreenObject::create("Left").addSprite(assets::sprite("badge", 2.0f));
                  ScreenObject::create("Held").addSprite(assets::sprite("badge", 4.0f));
                }});
  Screens::add(
      {"AssetsTest.Second", 9303, [] { ScreenObject::create("Both").addSprite(assets::sprite("badge", 1.0f)); }});
  Screens::load("AssetsTest.First");
  Runtime::get().step(1.0f / 60);
  std::weak_ptr<Texture> both = assets::sprite("badge", 1.0f)->texture;
  std::weak_ptr<Texture> left = assets::sprite("badge", 2.0f)->texture;
  SpriteRef held = assets::sprite("badge", 4.0f);
  for (const auto& texture : {both.lock(), left.lock(), held->texture}) texture->data();
  ASSERT_EQ(device.rasterised, 3);

  Screens::load("AssetsTest.Second");
  Runtime::get().step(1.0f / 60);
  EXPECT_FALSE(both.expired());
  EXPECT_TRUE(both.lock()->made()) << "the new screen shows it: kept with its pixels";
  EXPECT_TRUE(left.expired()) << "only the screen left showed it";
  EXPECT_EQ(assets::sprite("badge", 4.0f), held);
  EXPECT_TRUE(held->texture->made());
  draw(assets::sprite("badge", 2.0f));
  EXPECT_EQ(device.rasterised, 4) << "asked for again, it is made again";
}

}  // namespace
}  // namespace rps
