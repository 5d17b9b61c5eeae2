#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "SdlTestSupport.h"
#include "engine/sdl/ImageHeader.h"

namespace rps::sdltest {
namespace {

// A picture of the given size: red on its upper half, blue on its lower half.
SDL_Surface* twoTone(int width, int height) {
  // The caller owns the surface and must free it. RGBA32 means the bytes R, G, B, A in memory
  // whatever the machine's byte order.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // The lower half takes the odd row: a height of 3 gives 1 red row and 2 blue ones, and a height
  // of 1 is all blue. No row is left unpainted.
  SDL_Rect top{0, 0, width, height / 2}, bottom{0, height / 2, width, height - height / 2};
  SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  return s;
}

enum class Format { Png, Jpeg };

std::vector<unsigned char> encoded(Format format, int width, int height) {
  ScratchFolder folder;
  std::string file = folder.file("picture");
  SDL_Surface* s = twoTone(width, height);
  // JPEG loses detail even at quality 95, so colours read back from it need a tolerance.
  int saved = format == Format::Png ? IMG_SavePNG(s, file.c_str()) : IMG_SaveJPG(s, file.c_str(), 95);
  SDL_FreeSurface(s);
  // An ASSERT would not compile here, as it returns without a value; a failed save is reported and
  // the function goes on.
  EXPECT_EQ(saved, 0) << IMG_GetError();
  return readBytes(file);
}

std::vector<unsigned char> resized(std::vector<unsigned char> bytes, std::size_t size) {
  // Works both ways: a larger size pads with zeros, a smaller one cuts the end off. The bytes are
  // the function's own copy.
  bytes.resize(size, 0);
  return bytes;
}

// A PNG signature and an IHDR chunk declaring the size, and nothing after it.
std::vector<unsigned char> pngHeader(uint32_t width, uint32_t height) {
  // The 13 is the length of the chunk's data: four bytes each for width and height and five more.
  // Both sizes are written highest byte first, so 300 becomes 0, 0, 1, 44.
  std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {width, height})
    for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<unsigned char>(v >> shift));
  // The first five bytes complete the chunk's data (8 bits a channel, RGBA), and the last four
  // fill the place of its checksum with zeros. The whole header is 33 bytes long.
  for (unsigned char rest : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(rest);
  return b;
}

using DecodeImageTest = HeadlessScreen;

// The bytes go to the decoder as they are; a case that is refused leaves its width and height at
// 0, and they are not compared.
struct DecodeCase {
  const char* name;
  std::vector<unsigned char> bytes;
  bool decodes;
  int width, height;  // when it decodes
};

TEST_F(DecodeImageTest, DecodesPngAndJpegWithinTheLimits) {
  const int side = SdlRenderDevice::kLargestImageSide;
  const DecodeCase cases[] = {
      {"PNG", encoded(Format::Png, 6, 4), true, 6, 4},
      {"JPEG", encoded(Format::Jpeg, 16, 8), true, 16, 8},
      {"PNG as wide as allowed", encoded(Format::Png, side, 2), true, side, 2},
      {"PNG a pixel too wide", encoded(Format::Png, side + 1, 2), false, 0, 0},
      {"PNG a pixel too high", encoded(Format::Png, 2, side + 1), false, 0, 0},
      {"JPEG a pixel too wide", encoded(Format::Jpeg, side + 1, 8), false, 0, 0},
      {"PNG padded past the byte limit", resized(encoded(Format::Png, 6, 4), SdlRenderDevice::kLargestImageBytes + 1),
       false, 0, 0},
      {"header claiming 5000 x 5000", pngHeader(5000, 5000), false, 0, 0},
      {"header claiming 4 billion wide", pngHeader(0xFFFFFFFFu, 1), false, 0, 0},
      {"header of zero pixels", pngHeader(0, 0), false, 0, 0},
      {"cut short after the header", resized(encoded(Format::Png, 6, 4), 40), false, 0, 0},
      {"garbage",
       {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       false,
       0,
       0},
      {"nothing", {}, false, 0, 0},
  };
  // At once, and in two halves: decoded on a thread of its own, the texture made (and what is
  // wrong told) on the game's thread.
  for (bool aside : {false, true}) {
    for (const DecodeCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (aside ? ", decoded aside" : ""));
      LogLines log;
      TextureRef texture;
      if (aside) {
        std::function<TextureRef()> makeTexture;
        std::thread([&] {
          makeTexture = device().decodeImageAside(c.bytes, 0);
          SdlRenderDevice::endAsideThread();
        }).join();
        EXPECT_EQ(log.count(log::Level::Warning, "Picture"), 0) << "nothing is logged off the game's thread";
        texture = makeTexture();
      } else {
        texture = device().decodeImage(c.bytes, 0);
      }
      ASSERT_EQ(texture != nullptr, c.decodes);
      if (texture) {
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
      } else {
        EXPECT_EQ(log.count(log::Level::Warning, "Picture"), 1);
      }
    }
  }
}

TEST_F(DecodeImageTest, APictureLargerThanItIsDrawnIsKeptAtTheDrawnSizeInItsShape) {
  struct FitCase {
    // The longest side the picture is drawn at; 0 means no such bound.
    int width, height, largestSide;
    // A kept width of 0 marks a picture that must be refused.
    int keptWidth, keptHeight;
  };
  // The longer side is brought down to the bound and the other follows: 1000 x 500 within 200
  // becomes 200 x 100, and 300 x 1200 within 256 becomes 64 x 256. A smaller picture is not
  // enlarged. Exactly 8 times the bound still decodes (2048 within 256, 4096 within 512), while
  // 2049 does not.
  const FitCase cases[] = {
      {2048, 2048, 256, 256, 256}, {1000, 500, 200, 200, 100},  {300, 1200, 256, 64, 256}, {128, 128, 256, 128, 128},
      {128, 128, 0, 128, 128},     {4096, 4096, 0, 4096, 4096}, {5000, 1, 256, 0, 0},  // past the engine's bound
      {2049, 2048, 256, 0, 0},  // more than 8 times its place: never decoded whole
      {4096, 4096, 256, 0, 0},     {4096, 1024, 512, 512, 128},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " within " << c.largestSide);
    TextureRef texture = device().decodeImage(encoded(Format::Png, c.width, c.height), c.largestSide);
    if (c.keptWidth == 0) {
      EXPECT_FALSE(texture);
      continue;
    }
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), c.keptWidth);
    EXPECT_EQ(texture->height(), c.keptHeight);
  }
}

TEST_F(DecodeImageTest, DecodedPictureKeepsItsTopAtTheTop) {
  for (Format format : {Format::Png, Format::Jpeg}) {
    SCOPED_TRACE(format == Format::Png ? "PNG" : "JPEG");
    TextureRef texture = device().decodeImage(encoded(format, 16, 16), 0);
    ASSERT_TRUE(texture);
    device().clear({0, 0, 0, 1});
    drawWhole(*texture, whole(*texture));
    // Red belongs to the upper half, so a picture decoded or drawn upside down would swap the two
    // colours. Both rows lie well away from the border between them, where smoothing could mix
    // them, and the tolerance of 24 covers JPEG's loss.
    EXPECT_TRUE(near(pixel(32, 8), {255, 0, 0, 255}, 24));
    EXPECT_TRUE(near(pixel(32, 56), {0, 0, 255, 255}, 24));
  }
}

// A decoded picture not drawn for a second of frames lets go of its texture, and drawn again it
// is made again, the same picture; one drawn in every frame keeps its texture throughout.
TEST_F(DecodeImageTest, APictureNotDrawnForASecondOfFramesLetsGoOfItsTexture) {
  auto sameScreens = [](const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) return false;
    return a.size() == b.size();
  };
  for (Format format : {Format::Png, Format::Jpeg}) {
    SCOPED_TRACE(format == Format::Png ? "PNG" : "JPEG");
    TextureRef shown = device().decodeImage(encoded(format, 16, 16), 0);
    TextureRef hidden = device().decodeImage(encoded(format, 16, 16), 0);
    ASSERT_TRUE(shown && hidden);
    device().clear({0, 0, 0, 1});
    drawWhole(*hidden, whole(*hidden));
    const std::vector<Rgba> first = screen();
    SDL_Texture* kept = device().sdlTexture(*shown);
    for (unsigned frame = 0; frame < 2 * SdlRenderDevice::kIdleFrames; ++frame) {
      drawWhole(*shown, whole(*shown));
      device().present();
    }
    EXPECT_EQ(device().sdlTexture(*shown), kept);
    EXPECT_EQ(device().sdlTexture(*hidden), nullptr);
    device().clear({0, 0, 0, 1});
    drawWhole(*hidden, whole(*hidden));
    EXPECT_NE(device().sdlTexture(*hidden), nullptr);
    EXPECT_TRUE(sameScreens(screen(), first));
  }
}

struct HeaderCase {
  const char* name;
  std::vector<unsigned char> bytes;
  // Empty when no size can be read from the bytes.
  std::optional<ImageSize> declared;
};

// A JPEG start, the given segments, then the start of scan.
const std::vector<unsigned char> kJpegStart = {0xFF, 0xD8}, kJpegScan = {0xFF, 0xDA, 0x00, 0x02};
// Ending with the start of scan gives a reader its stopping point: a frame has to be found before
// it or not at all.
std::vector<unsigned char> jpegWith(const std::vector<unsigned char>& segments) {
  std::vector<unsigned char> b;
  for (const auto* part : {&kJpegStart, &segments, &kJpegScan})
    for (unsigned char byte : *part) b.push_back(byte);
  return b;
}

TEST(ImageHeaderTest, ReadsTheDeclaredSize) {
  // A segment's length counts its own two bytes, so the table's 0x0004 covers 0xAA and 0xBB and
  // the frame marker follows. A frame gives height before width: 0x0010 then 0x0020 is 32 wide and
  // 16 high, and 0x0100 then 0x0200 is 512 x 256. The broken ones end inside the height, claim a
  // segment of 65535 bytes, or stop before the chunk's name.
  const HeaderCase cases[] = {
      {"PNG from the encoder", encoded(Format::Png, 7, 3), ImageSize{7, 3}},
      {"JPEG from the encoder", encoded(Format::Jpeg, 9, 5), ImageSize{9, 5}},
      {"PNG header", pngHeader(300, 200), ImageSize{300, 200}},
      // A Huffman table before a progressive frame of 32 x 16: the table shares the marker range.
      {"JPEG progressive frame after a table",
       jpegWith({0xFF, 0xC4, 0x00, 0x04, 0xAA, 0xBB, 0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x20, 0x01, 0x01,
                 0x11, 0x00}),
       ImageSize{32, 16}},
      {"JPEG with fill bytes before a frame",
       jpegWith({0xFF, 0xFF, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x01, 0x00, 0x02, 0x00, 0x01, 0x01, 0x11, 0x00}),
       ImageSize{512, 256}},
      {"JPEG with no frame before its data", jpegWith({0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00}), std::nullopt},
      {"JPEG frame cut short", {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x01}, std::nullopt},
      {"JPEG segment running past the end", {0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF, 0x00}, std::nullopt},
      {"PNG without its IHDR", resized(pngHeader(1, 1), 12), std::nullopt},
      {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
      {"nothing", {}, std::nullopt},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<ImageSize> size = declaredImageSize(c.bytes);
    // Stops the test on a mismatch, so when size holds a value below, c.declared holds one too and
    // can be read.
    ASSERT_EQ(size.has_value(), c.declared.has_value());
    if (size) {
      EXPECT_EQ(size->width, c.declared->width);
      EXPECT_EQ(size->height, c.declared->height);
    }
  }
}

}  // namespace
}  // namespace rps::sdltest
