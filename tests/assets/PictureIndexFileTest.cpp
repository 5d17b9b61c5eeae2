// The committed picture index (assets/pictures.txt) lists every drawing of the game at the size
// its file declares, and nothing else: a drawing added, removed or resized without making the
// index again (build/picture-index) shows here.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "PictureSizes.h"

namespace rps::pictureindex {
namespace {

TEST(PictureIndexFileTest, ListsEveryDrawingAtItsDeclaredSize) {
  std::ifstream in(std::string(RPS_ASSET_DIR) + "/" + kFileName, std::ios::binary);
  ASSERT_TRUE(in.is_open()) << "assets/pictures.txt is missing: run build/picture-index";
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto listed = parse(text, error);
  ASSERT_TRUE(listed) << error;

  const Sizes drawn = measure(RPS_ASSET_DIR, error);
  ASSERT_EQ(error, "");
  for (const auto& [name, size] : drawn) {
    auto it = listed->find(name);
    ASSERT_NE(it, listed->end()) << name << " is not in the index: run build/picture-index";
    EXPECT_EQ(it->second.width, size.width) << name;
    EXPECT_EQ(it->second.height, size.height) << name;
  }
  for (const auto& entry : *listed)
    EXPECT_TRUE(drawn.count(entry.first)) << entry.first << " is in the index but not drawn: run build/picture-index";
  EXPECT_EQ(write(drawn, kHeader, error), text) << "the index is not as build/picture-index writes it";
}

}  // namespace
}  // namespace rps::pictureindex
