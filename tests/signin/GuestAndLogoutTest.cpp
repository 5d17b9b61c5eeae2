// Guest login, logout of a guest and of a Facebook player, the return to the sign-in screen and
// the newest-wins sign-in controller.
#include <algorithm>
#include <cctype>

#include "signin/FacebookManager.h"
#include "signin/LoginAsGuest.h"
#include "signin/LogoutControl.h"
#include "signin/SignInFixture.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

// Drives the guest and logout paths frame by frame on the screen built by SignInFixture and reads
// the outcome from the current screen, the static Settings, the captured log lines and the save
// file. The screen cases bring the game to a known screen, act, and then run frames until the
// expected state appears. Logout goes through pressLogout, which builds a button of its own, since
// the blank welcome screen has none to tap. The last part raises SignInEvent on its own and calls
// the manager's handler directly.
int liveControllers() {
  int n = 0;
  for (ScreenObject* root : scene::roots())
    if (!root->destroyed() && root->getComponent<FacebookFirebaseAuth>()) ++n;
  return n;
}

// The menu's logout button, placed on whatever screen is open.
void pressLogout() {
  ScreenObject& button = ScreenObject::create("logoutButton");
  button.addComponent<LogoutControl>().logOutFacebook();
}

// The prefix followed by four digits that make a number from 1000 to 8999.
bool isGuestName(const std::string& name, const std::string& prefix) {
  // The length check comes first, so the indexing below stays inside the name. With the prefix
  // GUEST, GUEST8999 has 5 + 4 characters and passes, while GUEST9000 fails on its first digit in
  // the return line.
  if (name.size() != prefix.size() + 4 || name.rfind(prefix, 0) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return name[prefix.size()] >= '1' && name[prefix.size()] <= '8';
}

// ---- guest login ----------------------------------------------------------------------------------

TEST(GuestNumber, RunsFrom1000To8999WithBothEndsDrawnAnd9000Never) {
  Random::seed(2024);
  int lowest = 100000, highest = -1;
  // With 8000 possible values, 200000 draws hit each about 25 times on average, so missing an end
  // by chance is practically ruled out. The fixed seed makes the draws repeatable.
  for (int i = 0; i < 200000; ++i) {
    int n = LoginAsGuest::drawGuestNumber();
    lowest = std::min(lowest, n);
    highest = std::max(highest, n);
  }
  EXPECT_EQ(lowest, 1000);
  EXPECT_EQ(highest, 8999);
}

struct GuestCase {
  const char* region;
  const char* prefix;
  friend void PrintTo(const GuestCase& c, std::ostream* os) { *os << "region " << testing::caseText(c.region); }
};

class GuestLogin : public SignInFixture, public ::testing::WithParamInterface<GuestCase> {};

TEST_P(GuestLogin, StoresTheNameAndOpensTheWelcomeScreenTwoSecondsLater) {
  Runtime::get().regionCode = GetParam().region;
  openToButtons();
  tap("guestLoginButton");
  const double pressed = Time::time();

  ASSERT_TRUE(Settings::userName.has_value());
  EXPECT_TRUE(isGuestName(*Settings::userName, GetParam().prefix)) << *Settings::userName;
  // storedRecord loads through a second SaveManager on the same folder, so this checks what
  // reached the file and not the record held by `saves`.
  PlayerData stored = storedRecord();
  EXPECT_TRUE(stored.isGuestPlayer);
  EXPECT_EQ(stored.guestPlayerName, Settings::userName);
  EXPECT_TRUE(overlayShown());

  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  // The change of screen is seen only at whole frames, and the start was read after tap's release
  // frame, hence a tolerance of 2.5 frames, about 0.042 seconds.
  EXPECT_NEAR(Time::time() - pressed, LoginAsGuest::kWaitSeconds, 2.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Regions, GuestLogin,
                         ::testing::Values(GuestCase{"GB", "GUEST"}, GuestCase{"TR", "MISAFIR"},
                                           GuestCase{"", "GUEST"}));

TEST_F(SignInFixture, GuestWaitFollowsTheGameClock) {
  openToButtons();
  tap("guestLoginButton");
  // At rate 0 the 300 frames of run(5) cover more than the wait in unscaled time while the game
  // clock stands still, so a wait on unscaled time would already have opened the welcome screen.
  Time::setRate(0);
  run(5);
  EXPECT_EQ(Screens::current(), "SignInScene");
  Time::setRate(1);
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }, 2.5));
}

TEST_F(SignInFixture, SecondGuestLoginDrawsANewNameThatOverwritesTheOld) {
  storeRecord(false, "GUEST1111");
  openToButtons();
  tap("guestLoginButton");
  std::string name = Settings::userName.value_or("");
  // SetUp seeds Random with 11, so the draw is repeatable and this does not fail now and then by
  // drawing 1111.
  EXPECT_NE(name, "GUEST1111");
  EXPECT_EQ(storedRecord().guestPlayerName, name);
}

// ---- logout ---------------------------------------------------------------------------------------

TEST_F(SignInFixture, GuestLogoutKeepsTheNameClearsTheFlagAndShowsTheButtons) {
  storeRecord(true, "GUEST5150");
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  // Queries made during the first start are counted here, so that the check after the logout sees
  // only new ones.
  const int loginQueries = countLinesStarting("social is logged in");

  pressLogout();
  ASSERT_TRUE(runUntil([] { return Screens::current() == "SignInScene"; }));
  PlayerData stored = storedRecord();
  EXPECT_FALSE(stored.isGuestPlayer);
  EXPECT_EQ(stored.guestPlayerName, "GUEST5150");

  ASSERT_TRUE(runUntil([this] { return buttonsShown(); }));
  EXPECT_EQ(countLinesStarting("social is logged in"), loginQueries)
      << "back on the sign-in screen nobody looks for a valid Facebook login";
  EXPECT_EQ(countLines("Faceook initialized"), 1) << "the SDK is not started again";
  EXPECT_EQ(standIn->activations(), 1);
  EXPECT_EQ(Screens::current(), "SignInScene") << "no guest check sends the player on";
}

TEST_F(SignInFixture, AfterAGuestLogoutTheNextStartShowsTheButtons) {
  storeRecord(true, "GUEST5150");
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  pressLogout();
  run(0.1);

  // A new run of the app: fresh SDK, fresh screens, the same save file.
  restartRuntime();
  Settings::resetToStart();
  standIn = std::make_unique<SocialSdkStandIn>();
  social::setSdk(standIn.get());
  Screens::add({"SignInScene", 0, screens::assembleSignInScreen});
  Screens::add({"WelcomeScene", 1, [] { ScreenObject::create("welcomeMarker"); }});
  openToButtons();
  EXPECT_EQ(Screens::current(), "SignInScene");
  EXPECT_FALSE(Settings::userName.has_value());
}

TEST_F(SignInFixture, FacebookLogoutEndsTheLoginAndReturnsToTheSignInScreen) {
  standIn->rememberLogin();
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  ASSERT_EQ(liveControllers(), 1) << "the sign-in controller outlives its screen";

  pressLogout();
  EXPECT_TRUE(loggedAt(log::Level::Warning, "LOGGING OUT!!!"));
  EXPECT_TRUE(loggedAt(log::Level::Warning, "USER LOGGED OUT!!!"));
  // indexOf gives -1 for a line that is missing, so this order check relies on the two checks
  // above it.
  EXPECT_LT(indexOf("LOGGING OUT!!!"), indexOf("USER LOGGED OUT!!!"));
  EXPECT_FALSE(standIn->isLoggedIn());
  ASSERT_TRUE(runUntil([this] { return buttonsShown(); }));
  EXPECT_EQ(Screens::current(), "SignInScene");
  EXPECT_FALSE(storedRecord().isGuestPlayer);
}

TEST_F(SignInFixture, EachVisitBringsANewControllerThatRemovesTheOlder) {
  standIn->rememberLogin();
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  FacebookFirebaseAuth* first = FacebookFirebaseAuth::live();
  ASSERT_NE(first, nullptr);
  // Kept only to compare addresses. The next visit removes this object, so the pointer must not be
  // dereferenced after that.
  ScreenObject* firstObject = &first->object();

  pressLogout();
  ASSERT_TRUE(runUntil([this] { return buttonsShown(); }));
  FacebookFirebaseAuth* second = FacebookFirebaseAuth::live();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(&second->object(), firstObject);
  EXPECT_EQ(liveControllers(), 1);
  EXPECT_TRUE(second->object().keptAcrossScreens());
  // The new controller drives the new screen's objects.
  EXPECT_EQ(second->loginButtons.lock().get(), scene::find("loginButtons"));
}

TEST_F(SignInFixture, LoginAfterALogoutSignsInAgain) {
  standIn->rememberLogin();
  standIn->profile.name = "Mehmet Can";
  openSignIn();
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  pressLogout();
  ASSERT_TRUE(runUntil([this] { return buttonsShown(); }));

  // A different name shows that the second login fetches the profile again, as a left-over value
  // would still read Mehmet.
  standIn->profile.name = "Elif Su";
  tap("facebookLoginButton");
  std::string error;
  ASSERT_TRUE(standIn->acceptLogin(error)) << error;
  ASSERT_TRUE(runUntil([this] { return onWelcome(); }));
  EXPECT_EQ(Settings::userName, "Elif");
}

// ---- the sign-in event ----------------------------------------------------------------------------

TEST(SignInActionEvent, StartsWithOneSubscriberThatDoesNothing) {
  SignInEvent event;
  EXPECT_EQ(event.subscriberCount(), 1u);
  event.raise("loggedIn");  // must not find it empty
}

TEST(SignInActionEvent, CallsSubscribersInOrderUntilTheyUnsubscribe) {
  SignInEvent event;
  std::vector<std::string> heard;
  auto a = event.subscribe([&](const std::string& t) { heard.push_back("a:" + t); });
  event.subscribe([&](const std::string& t) { heard.push_back("b:" + t); });
  event.raise("loggedIn");
  // Only the token of `a` was kept. Dropping it between the two raises means that logOut is
  // recorded by `b` alone.
  event.unsubscribe(a);
  event.raise("logOut");
  EXPECT_EQ(heard, (std::vector<std::string>{"a:loggedIn", "b:loggedIn", "b:logOut"}));
}

TEST_F(SignInFixture, EveryVisitToTheSignInScreenAddsOneSubscription) {
  // SignInAction is static and SetUp replaces it with a new event, so this count does not depend
  // on earlier tests. The second load reaches before + 2 because the first visit's subscription is
  // still there.
  const std::size_t before = FacebookFirebaseAuth::SignInAction.subscriberCount();
  openToButtons();
  EXPECT_EQ(FacebookFirebaseAuth::SignInAction.subscriberCount(), before + 1);
  Screens::load(0);
  run(0.1);
  EXPECT_EQ(FacebookFirebaseAuth::SignInAction.subscriberCount(), before + 2);
}

struct EventCase {
  const char* text;
  const char* line;  // logged by the manager, or empty
  bool backToSignIn;
  friend void PrintTo(const EventCase& c, std::ostream* os) { *os << testing::caseText(c.text); }
};

class ManagerHearsTheEvent : public SignInFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ManagerHearsTheEvent, LogsAndActs) {
  Screens::load("WelcomeScene");
  run(0.05);
  // Drops the lines of the screen load, so that the counts below cover the handler call alone.
  lines.clear();
  FacebookManager::OnSignInAction(GetParam().text);
  run(0.05);
  EXPECT_EQ(Screens::current(), GetParam().backToSignIn ? "SignInScene" : "WelcomeScene");
  if (*GetParam().line) {
    EXPECT_EQ(countLines(GetParam().line), 1);
  }
  // Adding both counts also catches the wrong line being logged: loggedIn must give 1 + 0, logOut
  // 0 + 1 and somethingElse 0 + 0.
  EXPECT_EQ(countLines("Facebook User signed in") + countLines("USER LOGGED OUT!!!"), *GetParam().line ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, ManagerHearsTheEvent,
                         ::testing::Values(EventCase{"loggedIn", "Facebook User signed in", false},
                                           EventCase{"logOut", "USER LOGGED OUT!!!", true},
                                           EventCase{"somethingElse", "", false}, EventCase{"", "", false}));

}  // namespace
}  // namespace rps::testing
