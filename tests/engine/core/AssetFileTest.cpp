// The game opens only regular files as assets: a pipe or a device at an asset's name is not
// opened (it would hold the game up or never end), a regular file is read within its limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/AssetFile.h"
#include "engine/storage/TempFolder.h"

namespace rps::assetfile {
namespace {

TEST(AssetFile, OnlyRegularFilesAreOpened) {
  savetest::TempFolder folder;
  savetest::writeBytes(folder.file("sounds.tsv"), {'a', 'b', 'c'});
  ASSERT_EQ(::mkfifo(folder.file("pipe.tsv").c_str(), 0644), 0);
  EXPECT_EQ(read(folder.file("sounds.tsv"), 2), std::optional<std::string>("ab"));
  EXPECT_EQ(read(folder.file("pipe.tsv"), 1024), std::nullopt);
  EXPECT_EQ(read("/dev/zero", 1024), std::nullopt);
  EXPECT_EQ(read(folder.path(), 1024), std::nullopt);
  EXPECT_EQ(read(folder.file("missing.tsv"), 1024), std::nullopt);
}

}  // namespace
}  // namespace rps::assetfile
