// The stand-in social SDK remembers its login between runs in a file of its own in the data
// folder: a second stand-in on the same folder starts logged in, a logout forgets the login, and
// a file that holds no login is kept aside with a log line and read as none.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/standins/SocialLoginStore.h"
#include "engine/standins/SocialSdkStandIn.h"
#include "engine/storage/TempFolder.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace rps::testing {
namespace {

using savetest::fileExists;
using savetest::TempFolder;

// The order counts too, since the tests compare this whole list with the granted one.
const std::vector<std::string> kGamePermissions = {"public_profile", "user_gender", "email"};

// Each test gets a folder for the login file and a list of the warnings logged since its set-up.
class RememberedLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::reset();
    assets::setRoot(RPS_ASSET_DIR);
    // The sink writes into this fixture, so TearDown puts the previous one back before the fixture
    // is gone. Other levels are dropped, so a test can ask for no warnings or for exactly one.
    previousSink = log::setSink([this](log::Level level, std::string_view text) {
      if (level == log::Level::Warning) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    Runtime::reset();
    log::setSink(previousSink);
  }

  // A new run of the game: a new stand-in on the same folder, initialised.
  std::unique_ptr<SocialSdkStandIn> start() {
    auto sdk = std::make_unique<SocialSdkStandIn>(SocialLoginStore{folder.path()});
    sdk->init([] {}, [](bool) {});
    frames(2);
    return sdk;
  }
  void logIn(SocialSdkStandIn& sdk) {
    sdk.logInWithReadPermissions(kGamePermissions, [](const social::LoginResult&) {});
    std::string error;
    // A failed ASSERT leaves this helper but not the test that called it. The error text says why
    // the dialog could not be answered.
    ASSERT_TRUE(sdk.acceptLogin(error)) << error;
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) Runtime::get().step(1.0f / 60.0f);
  }
  std::string loginFile() const { return folder.file(SocialLoginStore::kFileName); }
  void writeLoginFile(const std::string& text) const {
    savetest::writeBytes(loginFile(), std::vector<std::uint8_t>(text.begin(), text.end()));
  }

  TempFolder folder;
  std::vector<std::string> warnings;
  log::Sink previousSink;
};

TEST_F(RememberedLoginTest, AnAcceptedLoginIsValidAgainInTheNextRun) {
  logIn(*start());
  EXPECT_TRUE(fileExists(loginFile()));
  EXPECT_FALSE(fileExists(loginFile() + ".tmp")) << "written beside and renamed over";
  Runtime::reset();

  std::unique_ptr<SocialSdkStandIn> again = start();
  EXPECT_TRUE(again->isLoggedIn());
  // The permissions come back from the file in the order in which they were asked for.
  EXPECT_EQ(again->grantedPermissions(), kGamePermissions);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(RememberedLoginTest, ACancelledLoginIsNotRemembered) {
  std::unique_ptr<SocialSdkStandIn> sdk = start();
  // A null callback is accepted when the caller does not want the outcome.
  sdk->logInWithReadPermissions(kGamePermissions, nullptr);
  std::string error;
  ASSERT_TRUE(sdk->cancelLogin(error));
  EXPECT_FALSE(fileExists(loginFile()));
  EXPECT_FALSE(start()->isLoggedIn());
}

TEST_F(RememberedLoginTest, LogoutForgetsTheLoginForTheNextRun) {
  std::unique_ptr<SocialSdkStandIn> sdk = start();
  logIn(*sdk);
  sdk->logOut();
  // The file goes within the logout call itself; no frame has passed since.
  EXPECT_FALSE(fileExists(loginFile()));
  sdk.reset();
  Runtime::reset();
  EXPECT_FALSE(start()->isLoggedIn());
  // A missing file is the normal logged-out state and must not be logged as an unreadable one.
  EXPECT_TRUE(warnings.empty());
}

TEST_F(RememberedLoginTest, WithoutAFolderTheLoginLastsForTheRunOnly) {
  auto sdk = std::make_unique<SocialSdkStandIn>();
  sdk->init([] {}, [](bool) {});
  frames(2);
  logIn(*sdk);
  EXPECT_TRUE(sdk->isLoggedIn());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

struct UnreadableCase {
  const char* name;
  std::string text;
  const char* why;
  friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableLoginFile : public RememberedLoginTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableLoginFile, IsKeptAsideWithALogLineAndReadAsNoLogin) {
  writeLoginFile(GetParam().text);
  EXPECT_FALSE(start()->isLoggedIn());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("The remembered social login " + loginFile() + " cannot be read"), std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[0].find(GetParam().why), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("kept aside as " + loginFile() + ".unreadable-1"), std::string::npos) << warnings[0];
  EXPECT_FALSE(fileExists(loginFile()));
  const std::vector<std::uint8_t> kept = savetest::fileBytes(loginFile() + ".unreadable-1");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableLoginFile,
    ::testing::Values(UnreadableCase{"NotJson", "not json at all", "not a JSON object"},
                      UnreadableCase{"Empty", "", "not a JSON object"},
                      UnreadableCase{"AList", "[1,2]", "not a JSON object"},
                      UnreadableCase{"NoUser", R"({"permissions":[]})", "names no user"},
                      UnreadableCase{"EmptyUser", R"({"userId":"","permissions":[]})", "names no user"},
                      UnreadableCase{"NumberUser", R"({"userId":5,"permissions":[]})", "names no user"},
                      UnreadableCase{"NoPermissions", R"({"userId":"1"})", "lists no permissions"},
                      UnreadableCase{"PermissionNotText", R"({"userId":"1","permissions":[1]})", "not a text"},
                      UnreadableCase{"TooLarge", std::string(SocialLoginStore::kMaxBytes + 1, ' '), "larger than"}));

TEST_F(RememberedLoginTest, TheNextLoginIsWrittenBesideTheKeptAsideFile) {
  writeLoginFile("garbage");
  std::unique_ptr<SocialSdkStandIn> sdk = start();
  logIn(*sdk);
  std::string why;
  auto bytes = savetest::fileBytes(loginFile());
  EXPECT_TRUE(SocialLoginStore::decode(std::string(bytes.begin(), bytes.end()), why)) << why;
  bytes = savetest::fileBytes(loginFile() + ".unreadable-1");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "garbage");
}

TEST_F(RememberedLoginTest, TheFileNamesTheUserAndTheGrantedPermissions) {
  RememberedLogin login{"10224117384401961", {"public_profile", "email"}};
  std::string why;
  // The round trip stays in memory, so it checks the format apart from reading and writing files.
  std::optional<RememberedLogin> back = SocialLoginStore::decode(SocialLoginStore::encode(login), why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->userId, login.userId);
  EXPECT_EQ(back->permissions, login.permissions);
}

}  // namespace
}  // namespace rps::testing
