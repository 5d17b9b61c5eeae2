// The rule of the small files beside the save, at the storage level: something that appears at
// the name after the file was read is left alone too, and a file that is off stays off.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempFolder.h"
#include "platform/Storage.h"

namespace rps::storage {
namespace {

using Bytes = std::vector<std::uint8_t>;
using savetest::fileBytes;
using savetest::TempFolder;
using savetest::writeBytes;

TEST(SmallFile, AMissingFileIsWrittenAndReadBack) {
  TempFolder folder;
  SmallFile file(folder.file("player-stats.txt"), 64);
  EXPECT_EQ(file.read().status, ReadStatus::Missing);
  ASSERT_TRUE(file.write({1, 2, 3}).ok);
  ReadResult again = file.read();
  EXPECT_EQ(again.status, ReadStatus::Ok);
  EXPECT_EQ(again.bytes, Bytes({1, 2, 3}));
  EXPECT_FALSE(file.off());
}

TEST(SmallFile, ALinkPutThereAfterTheReadIsNeitherWrittenNorRemoved) {
  TempFolder folder, outside;
  const std::string victim = outside.file("victim");
  writeBytes(victim, {7});
  SmallFile file(folder.file("player-stats.txt"), 64);
  ASSERT_EQ(file.read().status, ReadStatus::Missing);
  ASSERT_EQ(::symlink(victim.c_str(), file.path().c_str()), 0);

  Outcome written = file.write({1});
  EXPECT_FALSE(written.ok);
  EXPECT_NE(written.error.find("is a link"), std::string::npos) << written.error;
  EXPECT_TRUE(file.off());
  EXPECT_EQ(file.remove().status, RemoveStatus::Failed);
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(file.path())));
  EXPECT_EQ(fileBytes(victim), Bytes({7}));

  ASSERT_EQ(::unlink(file.path().c_str()), 0);
  EXPECT_FALSE(file.write({1}).ok) << "off for the rest of the session";
}

TEST(SmallFile, ContentItsOwnerCannotUseIsKeptAsideWhole) {
  TempFolder folder;
  SmallFile file(folder.file("player-stats.txt"), 4);
  writeBytes(file.path(), {1, 2, 3, 4, 5});
  EXPECT_EQ(file.read().status, ReadStatus::TooLarge);
  EXPECT_FALSE(file.off());
  KeepAsideResult kept = file.setAside();
  ASSERT_TRUE(kept.ok) << kept.error;
  EXPECT_EQ(fileBytes(kept.keptPath), Bytes({1, 2, 3, 4, 5}));
  EXPECT_TRUE(file.write({9}).ok);
}

TEST(SmallFile, WhatCannotBeReadTurnsTheFileOff) {
  TempFolder folder;
  SmallFile file(folder.file("player-stats.txt"), 64);
  ASSERT_EQ(::mkfifo(file.path().c_str(), 0644), 0);
  ReadResult read = file.read();
  EXPECT_EQ(read.status, ReadStatus::Failed);
  EXPECT_TRUE(file.off());
  EXPECT_EQ(file.whyOff(), read.error);
  EXPECT_FALSE(file.write({1}).ok);
  EXPECT_EQ(std::filesystem::symlink_status(file.path()).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace rps::storage
