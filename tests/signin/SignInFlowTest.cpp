// The sign-in screen's flow at the game-clock level: start-up, the pass-through of returning
// players, the Facebook login with its profile requests, cancel and failure.
#include <ostream>

#include "signin/SignInFixture.h"

namespace rps::testing {
namespace {

ScreenObject* logo() { return scene::find("gameLogo", false); }

// ---- start-up -------------------------------------------------------------------------------------

TEST_F(SignInFixture, FirstStartSlidesTheLogoUpThenShowsTheButtons) {
  openSignIn();
  ASSERT_TRUE(overlayShown()) << "the loading overlay covers the screen while the SDK comes up";
  ASSERT_FALSE(buttonsShown());
  ASSERT_TRUE(runUntil([this] { return logged("Show Login Buttonss!!!!"); }));
  EXPECT_FALSE(overlayShown()) << "the overlay goes at once, not at the end of the logo's move";
  // The choice to show the buttons is made before the SDK is reported as initialised, so the log
  // has this order.
  EXPECT_LT(indexOf("Show Login Buttonss!!!!"), indexOf("Faceook initialized"));

  // These 84 frames are too few for the move and the 9 that follow are enough, which puts its
  // length between 1.4 and 1.55 seconds.
  run(1.4);
  EXPECT_FALSE(buttonsShown()) << "the buttons wait for the logo's move to end";
  EXPECT_LT(logo()->position().y, FacebookFirebaseAuth::kLogoHeight);
  run(0.15);
  EXPECT_TRUE(buttonsShown());
  EXPECT_FLOAT_EQ(logo()->position().y, FacebookFirebaseAuth::kLogoHeight);
  EXPECT_EQ(Screens::current(), "SignInScene");
  EXPECT_FALSE(logged("Facebook User signed in"));
}

// Three frames are told apart: openSignIn runs the first, the second asks for the SDK and the
// third brings the answer.
TEST_F(SignInFixture, InitialisationCompletesOnTheFrameAfterItWasAsked) {
  openSignIn();
  EXPECT_FALSE(logged("Faceook initialized"));
  Runtime::get().step(kFrame);  // the controller's start asks for the SDK
  EXPECT_FALSE(logged("Faceook initialized"));
  Runtime::get().step(kFrame);
  EXPECT_TRUE(logged("Faceook initialized"));
}

TEST_F(SignInFixture, ReturningGuestGoesStraightToTheWelcomeScreen) {
  storeRecord(true, "GUEST4711");
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  EXPECT_EQ(Settings::userName, "GUEST4711");
  EXPECT_FALSE(logged("Show Login Buttonss!!!!"));
  // The SDK is started even for a guest, because the stored record is looked at only after
  // initialisation.
  EXPECT_TRUE(logged("Faceook initialized"));
  EXPECT_FALSE(logged("Facebook User signed in"));
  EXPECT_FALSE(standIn->loginDialogOpen());
}

TEST_F(SignInFixture, ValidLoginAtStartReachesTheWelcomeScreenWithoutButtons) {
  standIn->rememberLogin();
  openSignIn();
  bool buttonsEverShown = false;
  ASSERT_TRUE(runUntil([&] {
    // Sampled after each frame, since a short flash of the buttons would leave no trace once the
    // welcome screen is open.
    buttonsEverShown = buttonsEverShown || buttonsShown();
    return onWelcome();
  }));
  EXPECT_FALSE(buttonsEverShown);
  EXPECT_FALSE(logged("Show Login Buttonss!!!!"));
  EXPECT_EQ(countLines("Facebook User signed in"), 1);
  EXPECT_TRUE(logged("Faceook initialized"));
  EXPECT_EQ(Settings::userName, "Deniz");
  EXPECT_EQ(Settings::userGender, "female");
  ASSERT_NE(Settings::userImage, nullptr);
  // The picture request asks for height=128 and width=128, so the picture has to arrive in that
  // size.
  EXPECT_EQ(Settings::userImage->width(), 128);
  EXPECT_EQ(Settings::userImage->height(), 128);
}

TEST_F(SignInFixture, ValidLoginComesBeforeAStoredGuest) {
  storeRecord(true, "GUEST1234");
  standIn->rememberLogin();
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  EXPECT_EQ(Settings::userName, "Deniz");
  EXPECT_TRUE(logged("Facebook User signed in"));
}

TEST_F(SignInFixture, FailedInitialisationLogsAndStops) {
  storeRecord(true, "GUEST2222");  // proves the guest check does not run either
  standIn->failInitialisation = true;
  openSignIn();
  // No change is expected, so a fixed time is run. Its 180 frames are about twice the logo's move,
  // long enough for buttons shown by mistake to appear.
  run(3);
  EXPECT_EQ(countLines("Failed to initialize Facebook SDK"), 1);
  EXPECT_FALSE(logged("Faceook initialized"));
  EXPECT_FALSE(logged("Show Login Buttonss!!!!"));
  EXPECT_FALSE(buttonsShown());
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(Screens::current(), "SignInScene");
  EXPECT_FALSE(Settings::userName.has_value());
}

// ---- the Facebook login ---------------------------------------------------------------------------

TEST_F(SignInFixture, FacebookLoginAsksForTheThreeReadPermissionsAndSignsIn) {
  openToButtons();
  tap("facebookLoginButton");
  ASSERT_TRUE(standIn->loginDialogOpen());
  EXPECT_TRUE(overlayShown());
  EXPECT_TRUE(logged("social login public_profile,user_gender,email"));

  std::string error;
  ASSERT_TRUE(standIn->acceptLogin(error)) << error;
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  EXPECT_EQ(standIn->grantedPermissions(), (std::vector<std::string>{"public_profile", "user_gender", "email"}));
  EXPECT_EQ(countLines("Facebook User signed in"), 1);
  EXPECT_EQ(Settings::userName, "Deniz");
  EXPECT_EQ(Settings::userGender, "female");
  EXPECT_LT(indexOf("social graph GET /me/picture?type=square&height=128&width=128"),
            indexOf("social graph GET /me?fields=name,gender"))
      << "the picture is asked for before the name";
}

TEST_F(SignInFixture, GameClockStopsWhileTheLoginDialogCoversTheGame) {
  openToButtons();
  tap("facebookLoginButton");
  ASSERT_TRUE(standIn->loginDialogOpen());
  Runtime::get().step(kFrame);
  EXPECT_EQ(Time::rate(), 0.0f);
  double before = Time::time();
  run(2);
  // At rate 0 the 120 frames add nothing to game time, so exact equality holds without a
  // tolerance.
  EXPECT_EQ(Time::time(), before);
  std::string error;
  ASSERT_TRUE(standIn->acceptLogin(error));
  // Checked before another frame runs: the clock has to restart with the answer itself, or waits
  // on game time would stay frozen.
  EXPECT_EQ(Time::rate(), 1.0f);
  run(0.5);
  EXPECT_GT(Time::time(), before);
}

TEST_F(SignInFixture, CancelledLoginHidesTheOverlayAndKeepsTheButtons) {
  openToButtons();
  tap("facebookLoginButton");
  ASSERT_TRUE(standIn->loginDialogOpen());
  std::string error;
  ASSERT_TRUE(standIn->cancelLogin(error));
  run(0.5);
  // The tap raised the overlay, so the cancel has to take it down again or it would go on covering
  // the buttons.
  EXPECT_FALSE(overlayShown());
  EXPECT_TRUE(buttonsShown());
  EXPECT_EQ(Time::rate(), 1.0f);
  EXPECT_EQ(Screens::current(), "SignInScene");
  EXPECT_FALSE(logged("Facebook User signed in"));
  EXPECT_FALSE(Settings::userName.has_value());

  // The player can try again.
  tap("facebookLoginButton");
  EXPECT_TRUE(standIn->loginDialogOpen());
}

TEST_F(SignInFixture, BackKeyOnTheLoginDialogCancels) {
  openToButtons();
  tap("facebookLoginButton");
  ASSERT_TRUE(standIn->loginDialogOpen());
  Runtime::get().input().queueKey(Key::Back, true);
  Runtime::get().step(kFrame);
  Runtime::get().input().queueKey(Key::Back, false);
  run(0.2);
  EXPECT_FALSE(standIn->loginDialogOpen());
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(Screens::current(), "SignInScene");
}

// A profile name and the user name expected from it, which is the text before the first space.
struct NameCase {
  std::string profileName;
  std::string shownName;
  friend void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.profileName << "\" -> \"" << c.shownName << '"';
  }
};

class FirstWordOfTheName : public SignInFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FirstWordOfTheName, BecomesTheUserName) {
  standIn->profile.name = GetParam().profileName;
  standIn->rememberLogin();
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  EXPECT_EQ(Settings::userName, GetParam().shownName);
}

// Cher has no space and is kept whole, Ana Maria da Silva is cut at the first of its three spaces,
// and a double space leaves no trailing blank. Şükrü shows that multi-byte letters survive.
INSTANTIATE_TEST_SUITE_P(Names, FirstWordOfTheName,
                         ::testing::Values(NameCase{"Deniz Yılmaz", "Deniz"}, NameCase{"Cher", "Cher"},
                                           NameCase{"Ana Maria da Silva", "Ana"}, NameCase{"Ayşe  Nur", "Ayşe"},
                                           NameCase{" Leading Space", ""}, NameCase{"Şükrü", "Şükrü"}));

TEST_F(SignInFixture, MissingGenderLeavesNone) {
  Settings::userGender = "male";  // from an earlier sign-in of this run
  standIn->profile.gender.reset();
  standIn->rememberLogin();
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  // The value set at the top makes clearing the gender distinguishable from merely not writing it.
  EXPECT_FALSE(Settings::userGender.has_value());
  EXPECT_EQ(Settings::userName, "Deniz");
}

TEST_F(SignInFixture, MissingPictureIsReplacedByTheNoPhotoPicture) {
  standIn->profile.hasPicture = false;
  standIn->rememberLogin();
  openSignIn();
  FacebookFirebaseAuth* auth = FacebookFirebaseAuth::live();
  ASSERT_NE(auth, nullptr);
  ASSERT_NE(auth->noUserPhotoReplaceImage, nullptr);
  TextureRef noPhoto = auth->noUserPhotoReplaceImage->texture;
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  ASSERT_NE(Settings::userImage, nullptr);
  // The replacement is also 128 by 128, so its size cannot tell it from a profile picture and the
  // texture itself is compared.
  EXPECT_EQ(Settings::userImage, noPhoto);
  EXPECT_EQ(Settings::userImage->width(), 128);
  EXPECT_EQ(Settings::userImage->height(), 128);
}

TEST_F(SignInFixture, NameAnswerWithoutANameKeepsThePlayerOnTheSignInScreen) {
  standIn->profile.name.reset();
  standIn->rememberLogin();
  openSignIn();
  // The screen does not change, so a fixed time is run. Three seconds leave room for the name
  // answer and for a logo move of about 1.5 seconds before the buttons.
  run(3);
  EXPECT_EQ(Screens::current(), "SignInScene");
  EXPECT_EQ(countLinesStarting("The Facebook profile came without a name"), 1);
  EXPECT_TRUE(buttonsShown());
  EXPECT_FALSE(overlayShown());
  EXPECT_FALSE(standIn->isLoggedIn()) << "the half-made login is ended";
  EXPECT_FALSE(Settings::userName.has_value());
}

}  // namespace
}  // namespace rps::testing
