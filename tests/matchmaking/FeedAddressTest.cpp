// The random-user feed's address: only http and https bases are taken, and the request is the
// base with the game's one path and query.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "matchmaking/FeedAddress.h"
#include "support/CaseText.h"

namespace rps {
namespace {

// FeedAddress keeps its base in static state shared by the whole test process. Resetting it after
// each test stops a base set here from reaching the next one.
class FeedAddressTest : public ::testing::Test {
 protected:
  void TearDown() override { FeedAddress::reset(); }
};

struct BaseCase {
  const char* given;
  bool accepted;
  const char* base;  // the base afterwards, when accepted
  // GoogleTest finds this through argument-dependent lookup when it prints a parameter.
  friend void PrintTo(const BaseCase& c, std::ostream* os) { *os << testing::caseText(c.given); }
};

// Deriving from the fixture as well as the parameter interface keeps the reset in TearDown for
// these cases.
class FeedBases : public FeedAddressTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(FeedBases, AreHttpOrHttpsAddressesWithAHost) {
  FeedAddress::set("http://before.test");
  EXPECT_EQ(FeedAddress::set(GetParam().given), GetParam().accepted) << GetParam().given;
  EXPECT_EQ(FeedAddress::base(), GetParam().accepted ? GetParam().base : "http://before.test");
}

INSTANTIATE_TEST_SUITE_P(
    Bases, FeedBases,
    ::testing::Values(BaseCase{"http://127.0.0.1:8765", true, "http://127.0.0.1:8765"},
                      BaseCase{"https://randomuser.example", true, "https://randomuser.example"},
                      BaseCase{"HTTPS://Feed.Example/", true, "HTTPS://Feed.Example"},
                      BaseCase{"http://feed.example/mirror//", true, "http://feed.example/mirror"},
                      BaseCase{"http://[::1]:8080", true, "http://[::1]:8080"},
                      BaseCase{"ftp://feed.example", false, ""}, BaseCase{"file:///etc/passwd", false, ""},
                      BaseCase{"feed.example", false, ""}, BaseCase{"http://", false, ""},
                      BaseCase{"http:///path", false, ""}, BaseCase{"http://:8080", false, ""}, BaseCase{"", false, ""},
                      BaseCase{"http://feed.example?x=1", false, ""}, BaseCase{"http://feed.example/#top", false, ""},
                      BaseCase{"http://feed example", false, ""}, BaseCase{"javascript:alert(1)", false, ""}));

TEST_F(FeedAddressTest, TheRequestIsTheBaseWithTheGamesPathAndQuery) {
  // The trailing slash shows that the join yields a single slash before api.
  ASSERT_TRUE(FeedAddress::set("https://feed.example/"));
  EXPECT_EQ(FeedAddress::opponentsUrl(),
            "https://feed.example/api/?results=110&nat=au,br,ca,ch,de,dk,es,fi,fr,gb,ie,no,nl,nz,tr,us"
            "&inc=name,nat,picture,dob,gender");
}

TEST_F(FeedAddressTest, ResetReturnsToTheBuildsSetting) {
  FeedAddress::set("http://elsewhere.test");
  FeedAddress::reset();
  // The build's setting may end in slashes, which base() does not return, so they are stripped
  // before comparing.
  std::string setting = build::kFeedHost;
  while (!setting.empty() && setting.back() == '/') setting.pop_back();
  EXPECT_EQ(FeedAddress::base(), setting);
}

}  // namespace
}  // namespace rps
