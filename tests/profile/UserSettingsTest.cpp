// The profile panel: picture, region flag and name on every opening, the privacy button and
// closing.
#include <gtest/gtest.h>

#include <memory>

#include "BuildSettings.h"
#include "menu/MenuFixture.h"
#include "platform/Screens.h"
#include "profile/UserSettings.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

class ProfilePanel : public MenuFixture {
 protected:
  // Waits 1.1 s after the tap because the content slides in from one camera height up. Tests that
  // reopen the panel skip this wait and check what the tap alone has set.
  void openPanel() {
    openMenu();
    tap("profileButton");
    run(1.1);
  }
  // A borrowed pointer, null when the image has no picture; the object itself must have an image.
  const Sprite* sprite(const std::string& path) { return object(path).image()->sprite.get(); }
};

struct FlagCase {
  const char* region;
  const char* flag;  // null: no picture
  friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << "region " << testing::caseText(c.region); }
};

class RegionFlag : public ProfilePanel, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(RegionFlag, ShowsTheFlagOfTheLowerCasedRegionOrNoPicture) {
  setRegion(GetParam().region);
  openPanel();
  if (!GetParam().flag) {
    EXPECT_EQ(sprite("meFlag"), nullptr) << "a region without a flag leaves the flag without a picture";
    return;
  }
  ASSERT_NE(sprite("meFlag"), nullptr);
  EXPECT_EQ(sprite("meFlag")->name, GetParam().flag);
  // Rect sizes count 100 to a world unit, so a picture 0.64 units wide must give a rect 64 wide.
  const Vec2 size = object("meFlag").rectSize();
  EXPECT_FLOAT_EQ(size.x, sprite("meFlag")->worldWidth() * 100) << "the flag takes its picture's own size";
  EXPECT_FLOAT_EQ(size.y, sprite("meFlag")->worldHeight() * 100);
}

// The last three expect no picture: a letter pair without a flag, an empty code and a code with a
// digit.
INSTANTIATE_TEST_SUITE_P(Regions, RegionFlag,
                         ::testing::Values(FlagCase{"TR", "tr"}, FlagCase{"US", "us"}, FlagCase{"IE", "ie"},
                                           FlagCase{"ZZ", nullptr}, FlagCase{"", nullptr}, FlagCase{"T1", nullptr}));

TEST_F(ProfilePanel, AFlaglessRegionAfterAFlaggedOneClearsThePicture) {
  setRegion("TR");
  openPanel();
  ASSERT_NE(sprite("meFlag"), nullptr);
  tap("userSettingsCanvas/closeButton");
  // Set directly while the menu stays open, so the second opening has to pick it up; if it skipped
  // the update, the first flag would still show.
  Settings::meCountryCode = "ZZ";
  tap("profileButton");
  EXPECT_EQ(sprite("meFlag"), nullptr);
}

TEST_F(ProfilePanel, OpensWithAClickAndThePopIn) {
  openMenu();
  tap("profileButton");
  EXPECT_EQ(playedCount("clickSound"), 1);
  // After one frame the content is still at its starting height; 1.1 s more must bring it to 0.
  run(1.0 / 60);
  EXPECT_FLOAT_EQ(object("userSettingsCanvas/content").position().y, camHeight());
  run(1.1);
  EXPECT_FLOAT_EQ(object("userSettingsCanvas/content").position().y, 0.0f);
  EXPECT_TRUE(logged("DisplayPHOTO"));
}

TEST_F(ProfilePanel, ShowsTheShownFormOfTheNameAndRefreshesItOnEveryOpening) {
  setRegion("TR");
  Settings::userName = "Çağrı Öztürk";
  openPanel();
  EXPECT_EQ(textOf("meNameText"), "CAGRI OZTURK");
  tap("userSettingsCanvas/closeButton");
  Settings::userName = "şule";
  tap("profileButton");
  EXPECT_EQ(textOf("meNameText"), "SULE");
}

TEST_F(ProfilePanel, AGuestSeesTheGuestPictureAndASignedInPlayerTheirOwn) {
  Settings::userImage = std::make_shared<Texture>(128, 128, nullptr, "facebook");
  openPanel();
  // Compared by identity: the panel must show this very texture, not a copy.
  EXPECT_EQ(sprite("meImage")->texture, Settings::userImage);

  tap("userSettingsCanvas/closeButton");
  // Load hands out the record by reference, so the flag is set in place and Save then stores it.
  saves->Load().isGuestPlayer = true;
  saves->Save();
  tap("profileButton");
  EXPECT_NE(sprite("meImage")->texture, Settings::userImage) << "each opening reloads the record";
}

TEST_F(ProfilePanel, ThePrivacyButtonOpensThePrivacyPolicy) {
  openPanel();
  tap("privacyButton");
  EXPECT_EQ(system.opened, std::vector<std::string>{build::kPrivacyPolicyUrl});
}

TEST_F(ProfilePanel, ClosingPlaysAClickAndHidesThePanelAtOnce) {
  openPanel();
  // Drops the click made by opening, so the count below sees the closing one alone.
  audio.events.clear();
  events->hideUserSettingsCanvas();
  EXPECT_FALSE(shown("userSettingsCanvas"));
  EXPECT_EQ(playedCount("clickSound"), 1);
}

TEST_F(ProfilePanel, TheLogoutButtonLogsAGuestOutAndReturnsToTheSignInScreen) {
  saves->Load().isGuestPlayer = true;
  saves->Save();
  openPanel();
  tap("logoutButton");
  // Gives the screen change time to happen before the current screen is checked.
  run(0.1);
  EXPECT_FALSE(saves->Load().isGuestPlayer);
  EXPECT_EQ(Screens::current(), "SignInScene");
}

}  // namespace
}  // namespace rps::testing
