// The phone build reads its assets by relative name (an empty asset root) from its package.
// Here the working folder is a copy of assets/: every picture (drawings and the pictures baked
// from them), sound, font and the sound table is read through the game's one reader by its
// name below assets/, and the same names from an empty folder are refused, so the reads cannot
// pass by finding the source tree.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AssetFile.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTestSupport.h"
#include "engine/sdl/SvgPicture.h"
#include "platform/Assets.h"

namespace rps {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the copy with the given ending, by its name below assets/.
std::vector<std::string> namesEndingIn(const fs::path& folder, const std::string& ending) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).generic_string();
    if (entry.is_regular_file() && name.size() > ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
      names.push_back(name);
  }
  return names;
}

// The files the sound table names, in its order.
std::vector<std::string> soundTableFiles(const std::string& table) {
  std::vector<std::string> files;
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0) continue;
    std::istringstream fields(line);
    std::string name, file;
    if (fields >> name >> file) files.push_back(file);
  }
  return files;
}

// The working folder and the asset root as the phone build has them; both put back after.
class RelativeAssetReads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void SetUp() override {
    ASSERT_FALSE(scratch_.file("").empty());
    fs::copy(RPS_ASSET_DIR, copy_, fs::copy_options::recursive);
    fs::create_directory(empty_);
    previousRoot_ = assets::root();
    previousFolder_ = fs::current_path();
    assets::setRoot("");
  }
  void TearDown() override {
    fs::current_path(previousFolder_);
    assets::setRoot(previousRoot_);
  }

  // Runs with the working folder `folder`, as the phone's package is its assets' folder.
  void workIn(const fs::path& folder) { fs::current_path(folder); }

  sdltest::ScratchFolder scratch_;
  const fs::path copy_ = scratch_.file("copy");
  const fs::path empty_ = scratch_.file("empty");
  std::string previousRoot_;
  fs::path previousFolder_;
};

TEST_F(RelativeAssetReads, AnEmptyRootNamesEachAssetAsItIs) {
  EXPECT_EQ(assets::path("sounds/sounds.tsv"), "sounds/sounds.tsv");
}

TEST_F(RelativeAssetReads, EveryFileOfTheCopyReadsWholeByItsName) {
  workIn(copy_);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(copy_)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(copy_).generic_string();
    const std::optional<std::string> read = assets::read(name, 64u << 20);
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(*read, fileBytes(fs::path(RPS_ASSET_DIR) / name)) << name;
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST_F(RelativeAssetReads, EveryDrawingDecodesAtItsDeclaredSize) {
  workIn(copy_);
  for (const std::string& svg : namesEndingIn(copy_, ".svg")) {
    const std::string name = svg.substr(0, svg.size() - 4);
    const Vec2 size = assets::svgSize(name);
    ASSERT_GT(size.x, 0) << svg;
    ASSERT_GT(size.y, 0) << svg;
    // A tenth of its size: every drawing is rasterised, not only those a size was baked for.
    SDL_Surface* pixels = svgpicture::rasterise(svg, std::max(1, static_cast<int>(size.x / 10)),
                                                std::max(1, static_cast<int>(size.y / 10)));
    EXPECT_NE(pixels, nullptr) << svg;
    SDL_FreeSurface(pixels);
  }
}

TEST_F(RelativeAssetReads, EveryBakedPictureDecodesAtItsSize) {
  workIn(copy_);
  const std::vector<std::string> baked = namesEndingIn(copy_, ".qoi");
  ASSERT_FALSE(baked.empty());
  for (const std::string& qoi : baked) {
    const std::size_t at = qoi.rfind('@');
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(qoi.c_str() + at, "@%dx%d.qoi", &width, &height), 2) << qoi;
    const std::string svg = qoi.substr(0, at) + ".svg";
    ASSERT_EQ(svgpicture::bakedName(svg, width, height), qoi);
    // The drawing is removed from the copy, so only the baked picture can give these pixels.
    fs::remove(copy_ / svg);
    SDL_Surface* pixels = svgpicture::load(svg, width, height);
    ASSERT_NE(pixels, nullptr) << qoi;
    EXPECT_EQ(pixels->w, width) << qoi;
    EXPECT_EQ(pixels->h, height) << qoi;
    SDL_FreeSurface(pixels);
  }
}

TEST_F(RelativeAssetReads, EveryFontOpens) {
  std::string error;
  ASSERT_TRUE(fonts::open(error)) << error;
  ASSERT_EQ(fonts::api().Init(), 0);
  workIn(copy_);
  std::vector<std::string> names = namesEndingIn(copy_, ".ttf");
  for (const std::string& otf : namesEndingIn(copy_, ".otf")) names.push_back(otf);
  EXPECT_EQ(names.size(), 2u);
  for (const std::string& name : names) {
    TTF_Font* font = fonts::api().OpenFontRW(assetfile::open(assets::path(name)), 1, 24);
    EXPECT_NE(font, nullptr) << name;
    if (font) fonts::api().CloseFont(font);
  }
  fonts::api().Quit();
}

TEST_F(RelativeAssetReads, TheSoundTableAndEverySoundItNamesDecode) {
  workIn(copy_);
  const std::optional<std::string> table = assets::read("sounds/sounds.tsv");
  ASSERT_TRUE(table);
  const std::vector<std::string> files = soundTableFiles(*table);
  // The table names every sound file the game ships.
  EXPECT_EQ(files.size(), namesEndingIn(copy_ / "sounds", ".ogg").size());
  for (const std::string& file : files) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(assetfile::open(assets::path(file)), 1);
    EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
    if (chunk) Mix_FreeChunk(chunk);
  }
}

TEST_F(RelativeAssetReads, FromAFolderWithoutAssetsEachNameIsRefused) {
  workIn(empty_);
  EXPECT_FALSE(assets::read("sounds/sounds.tsv"));
  EXPECT_EQ(assetfile::open(assets::path("fonts/Quicksand-Bold.ttf")), nullptr);
  EXPECT_EQ(svgpicture::rasterise("art/common/guest_avatar.svg", 16, 16), nullptr);
}

}  // namespace
}  // namespace rps
