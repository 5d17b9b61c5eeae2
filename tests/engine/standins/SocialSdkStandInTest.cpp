// The desktop stand-in of the social SDK: when it answers, what it answers, its login dialog
// and the permissions it grants.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/standins/SocialSdkStandIn.h"
#include "platform/Assets.h"
#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screens.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

const std::vector<std::string> kGamePermissions = {"public_profile", "user_gender", "email"};

class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::reset();
    assets::setRoot(RPS_ASSET_DIR);
    previousSink = log::setSink([this](log::Level, std::string_view text) { lines.emplace_back(text); });
    // Tracing is a setting outside the fixture, so the old value is kept here and restored in
    // TearDown for the tests that follow.
    wasTracing = log::tracing();
    log::setTracing(true);
    sdk = std::make_unique<SocialSdkStandIn>();
  }
  void TearDown() override {
    sdk.reset();
    Runtime::reset();
    log::setSink(previousSink);
    log::setTracing(wasTracing);
  }

  // One step of a sixtieth of a second. Answers arrive on such steps, so a test that runs none
  // sees just what a call did at once.
  void frame() { Runtime::get().step(1.0f / 60.0f); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // Every test that needs a working SDK starts here. The hide callback records its argument: false
  // when the game is to be hidden, true when it is shown again.
  void initialise() {
    sdk->init([] {}, [this](bool shown) { hideCalls.push_back(shown); });
    frames(2);
    // This stops the helper alone, not the calling test.
    ASSERT_TRUE(sdk->isInitialized());
  }

  // Logs in through the dialog, as a player who accepts.
  void logIn() {
    initialise();
    sdk->logInWithReadPermissions(kGamePermissions, [](const social::LoginResult&) {});
    std::string error;
    ASSERT_TRUE(sdk->acceptLogin(error)) << error;
    // The outcome of the login is delivered here, so no answer is still waiting when the caller
    // goes on.
    frames(2);
  }

  // Sends one Graph request and returns its answer, or nothing when none came. The callback writes
  // to a local of this method, so the answer has to arrive within the two frames run here.
  std::optional<social::GraphResult> ask(const std::string& path, social::HttpMethod method = social::HttpMethod::GET) {
    std::optional<social::GraphResult> answer;
    sdk->api(path, method, [&answer](const social::GraphResult& r) { answer = r; });
    frames(2);
    return answer;
  }

  // Compares whole lines, not parts of them: "social init complete" does not count as "social
  // init".
  bool logged(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

  std::unique_ptr<SocialSdkStandIn> sdk;
  std::vector<std::string> lines;
  std::vector<bool> hideCalls;
  log::Sink previousSink;
  bool wasTracing = false;
};

// ---- initialisation -------------------------------------------------------------------------------

TEST_F(StandInTest, InitialisationCompletesOnTheNextFrameOnce) {
  // A counter instead of a flag, so that a second completion in the five frames below would show.
  int completions = 0;
  sdk->init([&] { ++completions; }, nullptr);
  EXPECT_FALSE(sdk->isInitialized());
  EXPECT_EQ(completions, 0) << "never from inside the call";
  frames(5);
  EXPECT_TRUE(sdk->isInitialized());
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(logged("social init"));
}

TEST_F(StandInTest, FailedInitialisationCompletesWithoutTheSdk) {
  // The switch has to be set before init is called. The completion callback still runs on failure,
  // so a caller learns the result from isInitialized and not from being called back.
  sdk->failInitialisation = true;
  bool completed = false;
  sdk->init([&] { completed = true; }, nullptr);
  frames(2);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(sdk->isInitialized());
  EXPECT_TRUE(logged("social init failed"));
}

TEST_F(StandInTest, AnswersSurviveAScreenChange) {
  Screens::add({"Other", 3, [] {}});
  bool completed = false;
  sdk->init([&] { completed = true; }, nullptr);
  // The screen changes while the completion is still waiting, so the waiting answer must not
  // belong to the screen that goes away.
  Screens::load("Other");
  frames(3);
  EXPECT_TRUE(completed);
}

TEST_F(StandInTest, ActivationsAreCounted) {
  initialise();
  sdk->activateApp();
  // The second call shows that activations are added up and not just noted.
  sdk->activateApp();
  EXPECT_EQ(sdk->activations(), 2);
}

// ---- login ----------------------------------------------------------------------------------------

TEST_F(StandInTest, LoginOpensTheDialogAndHidesTheGameUntilAnswered) {
  initialise();
  std::optional<social::LoginResult> outcome;
  sdk->logInWithReadPermissions(kGamePermissions, [&](const social::LoginResult& r) { outcome = r; });
  EXPECT_TRUE(sdk->loginDialogOpen());
  // The dialog opens and the game is hidden inside the call; no frame has run yet.
  EXPECT_EQ(hideCalls, std::vector<bool>{false});
  ScreenObject* caption = scene::find("socialLoginContinue/caption");
  // The caption is dereferenced next, so the test has to stop if the dialog did not build it.
  ASSERT_NE(caption, nullptr);
  // The button greets with the first word of the profile's name, while the dialog shows the full
  // name separately.
  EXPECT_EQ(caption->text()->text, "Continue as Deniz");
  ASSERT_NE(scene::find("socialLoginCancel"), nullptr);
  EXPECT_EQ(scene::find("socialLoginName")->text()->text, "Deniz Yılmaz");

  std::string error;
  ASSERT_TRUE(sdk->acceptLogin(error));
  // The game is shown again as soon as the dialog is answered, ahead of the login's outcome. Game
  // code must not take the show call as a sign that the login result is there.
  EXPECT_EQ(hideCalls, (std::vector<bool>{false, true}));
  EXPECT_FALSE(outcome) << "the outcome comes on a later frame";
  frames(2);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->cancelled);
  EXPECT_TRUE(outcome->error.empty());
  EXPECT_EQ(outcome->grantedPermissions, kGamePermissions);
  EXPECT_TRUE(sdk->isLoggedIn());
  // The answered dialog is gone from the scene, not merely hidden.
  EXPECT_EQ(scene::find("SocialLoginDialog"), nullptr);
}

TEST_F(StandInTest, CancelledLoginLeavesThePlayerLoggedOut) {
  initialise();
  std::optional<social::LoginResult> outcome;
  sdk->logInWithReadPermissions(kGamePermissions, [&](const social::LoginResult& r) { outcome = r; });
  std::string error;
  ASSERT_TRUE(sdk->cancelLogin(error));
  frames(2);
  ASSERT_TRUE(outcome);
  // Cancelling is reported by its own flag, which lets the game tell it from an outcome that
  // carries an error.
  EXPECT_TRUE(outcome->cancelled);
  EXPECT_FALSE(sdk->isLoggedIn());
  EXPECT_TRUE(sdk->grantedPermissions().empty());
  // The game comes back after a cancel just as after an accepted login.
  EXPECT_EQ(hideCalls, (std::vector<bool>{false, true}));
}

TEST_F(StandInTest, TappingTheDialogsButtonsAnswersIt) {
  initialise();
  bool answered = false;
  sdk->logInWithReadPermissions(kGamePermissions, [&](const social::LoginResult&) { answered = true; });
  frame();
  ScreenObject* button = scene::find("socialLoginContinue");
  ASSERT_NE(button, nullptr);
  Vec2 pixel = Runtime::get().worldToPixel(Runtime::get().visualCentre(*button));
  Runtime::get().input().queuePointerDown(pixel);
  frame();
  Runtime::get().input().queuePointerUp(pixel);
  frames(3);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(sdk->isLoggedIn());
}

TEST_F(StandInTest, TheDialogCoversEverythingAndSwallowsTaps) {
  ScreenObject& gameButton = ScreenObject::create("gameButton");
  gameButton.sortingLayer = 300;
  bool gameTapped = false;
  gameButton.addRect().size = {10000, 10000};
  gameButton.addButton([&] { gameTapped = true; });
  initialise();
  sdk->logInWithReadPermissions(kGamePermissions, nullptr);
  frame();
  Vec2 corner = Runtime::get().worldToPixel({-2.5f, 4.5f});
  Runtime::get().input().queuePointerDown(corner);
  frame();
  Runtime::get().input().queuePointerUp(corner);
  frame();
  EXPECT_FALSE(gameTapped);
  EXPECT_TRUE(sdk->loginDialogOpen()) << "a tap beside the card does not answer the dialog";
}

TEST_F(StandInTest, AnsweringWithoutADialogIsAClearError) {
  initialise();
  std::string error;
  EXPECT_FALSE(sdk->acceptLogin(error));
  EXPECT_EQ(error, "no login dialog is open");
  // Cleared so that the text of the first refusal cannot satisfy the second check.
  error.clear();
  EXPECT_FALSE(sdk->cancelLogin(error));
  EXPECT_EQ(error, "no login dialog is open");
}

// One login request that must be refused. The label is printed in failure messages and is not part
// of a test name, so it may contain spaces.
struct RefusedLogin {
  const char* what;
  std::vector<std::string> permissions;
  bool initialised;
  friend void PrintTo(const RefusedLogin& c, std::ostream* os) { *os << c.what; }
};

class RefusesLogin : public StandInTest, public ::testing::WithParamInterface<RefusedLogin> {};

TEST_P(RefusesLogin, WithAnErrorAndNoDialog) {
  // Skipping this is the point of the last case, which logs in before init.
  if (GetParam().initialised) initialise();
  std::optional<social::LoginResult> outcome;
  sdk->logInWithReadPermissions(GetParam().permissions, [&](const social::LoginResult& r) { outcome = r; });
  // Checked before any frame runs: a refused request must not open the dialog even briefly.
  EXPECT_FALSE(sdk->loginDialogOpen());
  frames(2);
  ASSERT_TRUE(outcome);
  // The refusal comes through the callback like any other outcome, with an error text. A caller
  // that waits for the callback is not left hanging.
  EXPECT_FALSE(outcome->error.empty());
  EXPECT_FALSE(sdk->isLoggedIn());
}

// The first case mixes an allowed permission with one the game does not have. The whole request is
// refused; it is not cut down to the allowed part.
INSTANTIATE_TEST_SUITE_P(Cases, RefusesLogin,
                         ::testing::Values(RefusedLogin{"another permission", {"public_profile", "user_friends"}, true},
                                           RefusedLogin{"a publishing permission", {"publish_actions"}, true},
                                           RefusedLogin{"before initialisation", {"public_profile"}, false}));

TEST_F(StandInTest, ASubsetOfTheGamesPermissionsIsGranted) {
  initialise();
  sdk->logInWithReadPermissions({"public_profile"}, nullptr);
  std::string error;
  ASSERT_TRUE(sdk->acceptLogin(error));
  // No frame has run since the accept, so the grant is in place at once although the outcome
  // callback comes later. It holds just what was asked for, not the full list.
  EXPECT_EQ(sdk->grantedPermissions(), std::vector<std::string>{"public_profile"});
}

TEST_F(StandInTest, LogoutEndsTheLogin) {
  logIn();
  sdk->logOut();
  // Logging out takes effect inside the call, with no frame to wait for.
  EXPECT_FALSE(sdk->isLoggedIn());
  EXPECT_TRUE(logged("social logout"));
}

TEST_F(StandInTest, TurkishDevicesGetATurkishDialog) {
  // The region is set before the dialog is opened, since its captions are already in place when
  // the login call returns.
  Runtime::get().regionCode = "TR";
  initialise();
  sdk->logInWithReadPermissions(kGamePermissions, nullptr);
  EXPECT_EQ(scene::find("socialLoginContinue/caption")->text()->text, "Deniz olarak devam et");
  EXPECT_EQ(scene::find("socialLoginCancel/caption")->text()->text, "İptal");
}

// The player's chosen language wins over the region's.
TEST_F(StandInTest, TheDialogSpeaksThePlayersChosenLanguage) {
  Runtime::get().regionCode = "US";
  Display::setTurkishTexts([] { return true; });
  initialise();
  sdk->logInWithReadPermissions(kGamePermissions, nullptr);
  EXPECT_EQ(scene::find("socialLoginCancel/caption")->text()->text, "İptal");
  Display::setTurkishTexts(nullptr);
}

// A dialog opened on one screen keeps inside the next when the screen changes shape under it.
TEST_F(StandInTest, TheDialogRefitsWhenTheScreenChangesShape) {
  NullRenderDevice first(540, 960), tall(720, 1600);
  Runtime::get().devices().setRender(&first);
  Runtime::get().screenResized();
  initialise();
  sdk->logInWithReadPermissions(kGamePermissions, nullptr);
  ScreenObject* card = scene::find("socialLoginCard");
  ASSERT_NE(card, nullptr);
  EXPECT_FLOAT_EQ(card->localScale().x, 1.0f);
  Runtime::get().devices().setRender(&tall);
  Runtime::get().screenResized();
  const float viewUnitsAcross = 1000.0f * 720.0f / 1600.0f;
  EXPECT_NEAR(card->localScale().x, viewUnitsAcross / 562.5f, 1e-4f) << "the card fits the new width";
  EXPECT_LE(card->rectSize().x * card->localScale().x, viewUnitsAcross);
  Runtime::get().devices().setRender(nullptr);
}

// A full name and the word the dialog should greet with, printed as a pair when a case fails.
struct GreetingCase {
  std::string fullName;
  std::string firstName;
  friend void PrintTo(const GreetingCase& c, std::ostream* os) {
    *os << '"' << c.fullName << "\" -> \"" << c.firstName << '"';
  }
};

class Greeting : public ::testing::TestWithParam<GreetingCase> {};

TEST_P(Greeting, UsesTheFirstWord) {
  EXPECT_EQ(SocialLoginDialog::firstName(GetParam().fullName), GetParam().firstName);
}

// Leading spaces are skipped, so "  Ali Veli" gives "Ali" and not an empty word. A name of one
// word is used whole, and a name of spaces alone gives an empty text.
INSTANTIATE_TEST_SUITE_P(Names, Greeting,
                         ::testing::Values(GreetingCase{"Deniz Yılmaz", "Deniz"}, GreetingCase{"Cher", "Cher"},
                                           GreetingCase{"  Ali Veli", "Ali"}, GreetingCase{"", ""},
                                           GreetingCase{"   ", ""}));

// ---- Graph answers --------------------------------------------------------------------------------

TEST_F(StandInTest, PictureAnswerIsA128PixelSquare) {
  logIn();
  auto answer = ask("/me/picture?type=square&height=128&width=128");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->error.empty());
  // The size is read through the pointer below, so a missing texture has to end the test.
  ASSERT_NE(answer->texture, nullptr);
  EXPECT_EQ(answer->texture->width(), 128);
  EXPECT_EQ(answer->texture->height(), 128);
}

TEST_F(StandInTest, ProfileWithoutPictureAnswersWithoutATexture) {
  sdk->profile.hasPicture = false;
  logIn();
  auto answer = ask("/me/picture?type=square&height=128&width=128");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->texture, nullptr);
  // A missing picture is reported as an error; a null texture is not the only sign of it.
  EXPECT_FALSE(answer->error.empty());
}

TEST_F(StandInTest, NameAndGenderAnswerIsJsonWithItsDictionary) {
  logIn();
  auto answer = ask("/me?fields=name,gender");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->error.empty());
  // The raw text is compared byte for byte, so the order of the members counts: name and gender as
  // asked, then id, which is added although the request did not name it.
  EXPECT_EQ(answer->rawResult, R"({"name":"Deniz Yılmaz","gender":"female","id":")" + sdk->profile.id + "\"}");
  // Counted first because at() throws for a missing key, which would hide the plain message.
  ASSERT_EQ(answer->resultDictionary.count("name"), 1u);
  EXPECT_TRUE(answer->resultDictionary.at("name").isText());
  EXPECT_EQ(answer->resultDictionary.at("name").text, "Deniz Yılmaz");
  EXPECT_EQ(answer->resultDictionary.at("gender").text, "female");
  EXPECT_EQ(answer->resultDictionary.at("id").text, sdk->profile.id);
  // A request for fields brings no texture; a picture request does.
  EXPECT_EQ(answer->texture, nullptr);
}

// A profile with or without a name and a gender; an empty optional means that the profile has no
// such member.
struct ProfileCase {
  const char* what;
  std::optional<std::string> name;
  std::optional<std::string> gender;
  friend void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.what; }
};

class ProfileAnswer : public StandInTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ProfileAnswer, CarriesExactlyTheMembersTheProfileHas) {
  sdk->profile.name = GetParam().name;
  sdk->profile.gender = GetParam().gender;
  logIn();
  auto answer = ask("/me?fields=name,gender");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->error.empty());
  const auto& d = answer->resultDictionary;
  // A member the profile lacks is left out of the answer altogether, and is not sent as an empty
  // text. The game has to look for the key before it reads it.
  EXPECT_EQ(d.count("name"), GetParam().name ? 1u : 0u);
  EXPECT_EQ(d.count("gender"), GetParam().gender ? 1u : 0u);
  if (GetParam().name) {
    EXPECT_EQ(d.at("name").text, *GetParam().name);
  }
  if (GetParam().gender) {
    EXPECT_EQ(d.at("gender").text, *GetParam().gender);
  }
  // The id is present whatever else is missing.
  EXPECT_EQ(d.count("id"), 1u);
}

// The quoted name checks the way through JSON: its quotes have to be escaped in the raw text and
// come back as plain quotes in the dictionary. These labels become test names, so they are single
// words.
INSTANTIATE_TEST_SUITE_P(Profiles, ProfileAnswer,
                         ::testing::Values(ProfileCase{"full", "Ali Veli", "male"},
                                           ProfileCase{"noGender", "Ali Veli", std::nullopt},
                                           ProfileCase{"noName", std::nullopt, "female"},
                                           ProfileCase{"quoteInName", "Ali \"Kral\" Veli", "custom"}),
                         [](const auto& info) { return std::string(info.param.what); });

// A request that must fail, with the login state in which it is sent.
struct ErrorCase {
  const char* what;
  std::string path;
  social::HttpMethod method;
  bool loggedIn;
  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }
};

class GraphError : public StandInTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(GraphError, AnswersWithAnErrorObject) {
  if (GetParam().loggedIn)
    logIn();
  else
    initialise();
  auto answer = ask(GetParam().path, GetParam().method);
  // A failed request is still answered, so the callback can be relied on to come.
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->error.empty());
  EXPECT_EQ(answer->texture, nullptr);
  // The failure shows twice: as a text in the error field and as an object in the dictionary,
  // where code that reads just the dictionary finds it.
  ASSERT_EQ(answer->resultDictionary.count("error"), 1u);
  EXPECT_EQ(answer->resultDictionary.at("error").kind, social::GraphValue::Kind::Object);
  // Nothing is answered in part: asking for name and birthday gives no name, although name alone
  // is a known field.
  EXPECT_EQ(answer->resultDictionary.count("name"), 0u);
}

// The first request is one that succeeds after a login, so just the missing login can make it
// fail. The last differs by its method.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphError,
    ::testing::Values(ErrorCase{"notLoggedIn", "/me?fields=name,gender", social::HttpMethod::GET, false},
                      ErrorCase{"unknownPath", "/me/friends", social::HttpMethod::GET, true},
                      ErrorCase{"unknownField", "/me?fields=name,birthday", social::HttpMethod::GET, true},
                      ErrorCase{"post", "/me?fields=name", social::HttpMethod::POST, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(StandInTest, EveryCallLeavesATraceLine) {
  logIn();
  sdk->activateApp();
  ask("/me?fields=name,gender");
  sdk->logOut();
  // The permissions are joined by commas without spaces. Each line must be present; their order is
  // not checked.
  for (const char* line : {"social init", "social init complete", "social login public_profile,user_gender,email",
                           "social login dialog open", "social login accepted", "social activate app",
                           "social graph GET /me?fields=name,gender", "social logout"})
    EXPECT_TRUE(logged(line)) << line;
}

}  // namespace
}  // namespace rps::testing
