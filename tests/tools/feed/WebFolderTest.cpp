// The local feed service's web folder: the built page's files by path with their types, nothing
// outside the folder whatever the path says, and the page and the feed answered on one origin.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FeedService.h"
#include "WebFolder.h"

namespace rps::feed {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A built page in site/, and beside it what no path may reach: a file next to the folder, a
// folder whose name begins with the site's, and links from inside the site to both.
class WebFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("rps-web-folder-" + std::to_string(::getpid()));
    fs::remove_all(base);
    write(base / "site/index.html", "<!doctype html>page");
    write(base / "site/rps.wasm", std::string("\0asm", 4));
    write(base / "site/rps.js", "js");
    write(base / "site/rps.data", "data");
    write(base / "site/art/icon.png", "png");
    write(base / "secret.txt", "secret");
    write(base / "site-other/secret.txt", "other secret");
    fs::create_symlink(base / "secret.txt", base / "site/leak.txt");
    fs::create_directory_symlink(base / "site-other", base / "site/other");
    fs::create_symlink(base / "site/rps.js", base / "site/alias.js");
  }
  void TearDown() override { fs::remove_all(base); }
  fs::path base;
};

TEST_F(WebFolderTest, ServesThePagesFilesWithTheirTypes) {
  struct Case {
    const char* path;
    const char* body;
    const char* type;
  };
  const Case cases[] = {
      {"/", "<!doctype html>page", "text/html; charset=utf-8"},
      {"/index.html", "<!doctype html>page", "text/html; charset=utf-8"},
      {"/rps.js", "js", "text/javascript; charset=utf-8"},
      {"/rps.data", "data", "application/octet-stream"},
      {"/art/icon.png", "png", "image/png"},
      {"/art//icon.png", "png", "image/png"},
      {"/alias.js", "js", "text/javascript; charset=utf-8"},
  };
  WebFolder folder((base / "site").string());
  for (const Case& c : cases) {
    auto file = folder.read(c.path);
    ASSERT_TRUE(file) << c.path;
    EXPECT_EQ(file->body, c.body) << c.path;
    EXPECT_EQ(file->contentType, c.type) << c.path;
  }
  auto wasm = folder.read("/rps.wasm");
  ASSERT_TRUE(wasm);
  EXPECT_EQ(wasm->body, std::string("\0asm", 4));
  EXPECT_EQ(wasm->contentType, "application/wasm");
}

TEST_F(WebFolderTest, RefusesEveryPathThatLeavesTheFolderOrNamesNoFile) {
  const char* refused[] = {
      "/../secret.txt",
      "/art/../../secret.txt",
      "/..",
      "/./index.html",
      "/../site-other/secret.txt",
      "/leak.txt",
      "/other/secret.txt",
      "/art\\..\\..\\secret.txt",
      "/missing.js",
      "/art",
      "",
      "secret.txt",
      "/art/icon.png/",
  };
  WebFolder folder((base / "site").string());
  for (const char* path : refused) EXPECT_FALSE(folder.read(path)) << path;
  EXPECT_FALSE(folder.read(std::string_view("/rps.js\0.png", 12)));
  EXPECT_FALSE(WebFolder((base / "not-built").string()).read("/"));
}

TEST_F(WebFolderTest, TheFeedServiceAnswersThePageAndTheFeedOnOneOrigin) {
  ServiceOptions options;
  options.webFolder = (base / "site").string();
  FeedService service(options);
  ASSERT_TRUE(service.start(0));
  httplib::Client client("127.0.0.1", service.port());
  client.set_read_timeout(5, 0);
  auto page = client.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->body, "<!doctype html>page");
  auto wasm = client.Get("/rps.wasm");
  ASSERT_TRUE(wasm);
  EXPECT_EQ(wasm->get_header_value("Content-Type"), "application/wasm");
  auto feed = client.Get("/api/?results=2&inc=name,picture");
  ASSERT_TRUE(feed);
  EXPECT_EQ(feed->status, 200);
  EXPECT_NE(feed->body.find("/api/portraits/"), std::string::npos);
  // The request line's escapes are undone before the path is looked at.
  for (const char* path :
       {"/../secret.txt", "/%2e%2e/secret.txt", "/art/%2E%2E/%2e%2e/secret.txt", "/leak.txt", "/%2e%2e%2fsecret.txt"}) {
    auto result = client.Get(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 404) << path;
    EXPECT_EQ(result->body.find("secret"), std::string::npos) << path;
  }
  service.stop();
}

TEST(FeedServiceWithoutWebFolderTest, ServesNoFiles) {
  FeedService service;
  ASSERT_TRUE(service.start(0));
  httplib::Client client("127.0.0.1", service.port());
  auto page = client.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 404);
  service.stop();
}

}  // namespace
}  // namespace rps::feed
