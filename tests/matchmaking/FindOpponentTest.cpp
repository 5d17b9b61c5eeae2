// The opponent search, driven through its real panel and the game clock: the request, the age
// filter and the candidates, the column of pictures, the draw, the fee and the cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "SearchFixture.h"
#include "platform/Text.h"
#include "shared/Utils.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

// Drives the opponent search from request to fee by calling its panel's methods or tapping its
// button, and stepping the game clock frame by frame. A test sets the feed's answer first, then
// starts the search, then runs until the pictures are loaded or an opponent is chosen, because the
// route has to be in place when the request is answered. Results are read from the panel's own
// fields, the shared Settings, the log, the recorded sounds and the saved coins. The menu is
// opened before each test, and tests that repeat a search under several seeds reload the screen
// between rounds.
class FindOpponentTest : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    openMenu();
  }
};

TEST_F(FindOpponentTest, OneRequestWithTheGamesPathAndQuery) {
  answerWithAges({20, 21, 22});
  startSearch();
  ASSERT_FALSE(web.requested.empty());
  EXPECT_EQ(
      web.requested.front(),
      std::string(kFeed) +
          "/api/?results=110&nat=au,br,ca,ch,de,dk,es,fi,fr,gb,ie,no,nl,nz,tr,us&inc=name,nat,picture,dob,gender");
  // Counts by prefix, so a second feed request would show up even if its query differed.
  EXPECT_EQ(web.countRequested(std::string(kFeed) + "/api/"), 1u);
  EXPECT_TRUE(logged("DisplayPHOTO"));
  EXPECT_EQ(countSoundEvents("searchingOpponent", "play"), 1);
}

// One row of the age table: the ages the feed sends and the first names expected to survive. The
// feed names its people by position, so ages 25, 26, 24 are Person0, Person1, Person2, and Person1
// drops out.
struct AgeCase {
  std::vector<int> ages;
  std::vector<std::string> kept;  // first names of the candidates, in order
  // GoogleTest finds this overload by argument lookup and prints the ages when a row fails,
  // instead of the raw bytes of the struct.
  friend void PrintTo(const AgeCase& c, std::ostream* os) {
    *os << "ages";
    for (int age : c.ages) *os << ' ' << age;
  }
};

class AgeFilter : public FindOpponentTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeFilter, KeepsThoseAged25OrLessNumberedFromZeroInResponseOrder) {
  answerWithAges(GetParam().ages);
  startSearch();
  run(0.1);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < search->opponentUsers->size(); ++i) {
    const OpponentUser& user = (*search->opponentUsers)[i];
    names.push_back(user.name.value_or(""));
    EXPECT_EQ(user.id, static_cast<int32_t>(i));
    EXPECT_EQ(user.imageURL, std::string(kPictures) + user.name->substr(6) + ".png");
  }
  EXPECT_EQ(names, GetParam().kept);
}

// The rows cover the limit itself (25 stays, 26 goes), rejected people at the start, middle and
// end, and an age of 0, which is kept because there is no lower limit.
INSTANTIATE_TEST_SUITE_P(Ages, AgeFilter,
                         ::testing::Values(AgeCase{{25, 26, 24}, {"Person0", "Person2"}},
                                           AgeCase{{26, 25, 60, 18, 25}, {"Person1", "Person3", "Person4"}},
                                           AgeCase{{40, 30, 18, 26, 0}, {"Person2", "Person4"}},
                                           AgeCase{{19, 20, 21, 22}, {"Person0", "Person1", "Person2", "Person3"}}));

TEST_F(FindOpponentTest, TheCandidatesKeepEveryFieldAsReceived) {
  answerWith({{"Ayşe", 22, "Tr", "female"}, {"Émile", 23, "fr", "male"}, {"Jo", 24, "US", "other"}});
  startSearch();
  run(0.1);
  ASSERT_EQ(search->opponentUsers->size(), 3u);
  EXPECT_EQ((*search->opponentUsers)[0].nat, "Tr");
  EXPECT_EQ((*search->opponentUsers)[0].name, "Ayşe");
  EXPECT_EQ((*search->opponentUsers)[0].sex, "female");
  EXPECT_EQ((*search->opponentUsers)[1].nat, "fr");
  EXPECT_EQ((*search->opponentUsers)[1].sex, "male");
  EXPECT_EQ((*search->opponentUsers)[2].sex, "other");
}

TEST_F(FindOpponentTest, PicturesArriveInAColumnAHundredApart) {
  answerWithAges({20, 21, 22, 23});
  startSearch();
  ASSERT_TRUE(runUntilLoaded());
  ASSERT_EQ(search->opponentImages.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(search->opponentImages[k]->anchoredPosition(), (Vec2{0, -100.0f * static_cast<float>(k)})) << k;
    EXPECT_EQ(search->opponentImages[k]->parent(), search->holder);
    EXPECT_EQ(search->opponentImages[k]->localScale(), (Vec3{1, 1, 1}));
    const Sprite& s = *search->opponentImages[k]->image()->sprite;
    EXPECT_EQ(s.rect.w, 128);
    EXPECT_EQ(s.pivotX, 0);
    EXPECT_EQ(s.pivotY, 0);
  }
  EXPECT_EQ(web.requested[1], std::string(kPictures) + "0.png");
  EXPECT_EQ(web.requested[4], std::string(kPictures) + "3.png");
  EXPECT_EQ(search->count, 4);
  EXPECT_FLOAT_EQ(search->h, 300);
}

// The web client bounds how many download together; the search asks for all of them at once.
TEST_F(FindOpponentTest, EveryPortraitIsAskedForTogetherInCandidateOrder) {
  answerWithAges(std::vector<int>(20, 20));
  startSearch();
  ASSERT_TRUE(runUntil([&] { return web.countRequested(kPictures) > 0; }));
  EXPECT_EQ(web.countRequested(kPictures), 20u);
  EXPECT_TRUE(search->opponentImages.empty());
  for (std::size_t k = 0; k < 20; ++k)
    EXPECT_EQ(web.requested[k + 1], std::string(kPictures) + std::to_string(k) + ".png");
  ASSERT_TRUE(runUntilLoaded());
  EXPECT_EQ(search->opponentImages.size(), 20u);
}

// The first candidate's portrait comes last of the six: none is placed before it, then all are
// placed at once, in candidate order.
TEST_F(FindOpponentTest, PicturesThatComeEarlyWaitForTheCandidatesBeforeThem) {
  answerWithAges({20, 21, 22, 23, 24, 25});
  int stalls = 10;
  web.routes[std::string(kPictures) + "0.png"] = [&stalls](const std::string& url) {
    return stalls-- > 0 ? RouteAnswer{200, {}, true} : RouteAnswer{200, pngOf(url)};
  };
  startSearch();
  ASSERT_TRUE(runUntil([&] { return stalls < 5; }));
  EXPECT_EQ(web.countRequested(kPictures), 6u);
  EXPECT_TRUE(search->opponentImages.empty());
  ASSERT_TRUE(runUntil([&] { return !search->opponentImages.empty(); }));
  ASSERT_EQ(search->opponentImages.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(search->opponentImages[k]->name(), "opponent" + std::to_string(k));
    EXPECT_EQ(search->opponentImages[k]->anchoredPosition(), (Vec2{0, -100.0f * static_cast<float>(k)})) << k;
  }
  EXPECT_TRUE(search->loadFinished);
}

// Only the 22-year-old passes the filter, and (1 - 1) x 100 leaves a depth of 0.
TEST_F(FindOpponentTest, WithOneCandidateTheColumnHasNoDepth) {
  answerWithAges({30, 22, 40});
  startSearch();
  ASSERT_TRUE(runUntilLoaded());
  EXPECT_FLOAT_EQ(search->h, 0);
  EXPECT_EQ(search->opponentImages.size(), 1u);
}

TEST_F(FindOpponentTest, ThePictureAboveTheColumnReentersAtItsBottom) {
  answerWithAges({20, 21, 22, 23, 24});
  startSearch();
  ASSERT_TRUE(runUntilLoaded());
  ScreenObject* first = search->opponentImages.front();
  ScreenObject* last = search->opponentImages.back();
  EXPECT_FLOAT_EQ(first->anchoredPosition().y, 0);
  // With five pictures the depth is 400, so the last one starts at -400.
  EXPECT_FLOAT_EQ(last->anchoredPosition().y, -search->h);
  float before = first->anchoredPosition().y;
  bool wrapped = false;
  // The choice clears loadFinished and ends the scrolling, so the wrap has to be seen before then.
  // The 600 frames only keep a column that never wraps from looping forever.
  for (int i = 0; i < 600 && search->loadFinished && !wrapped; ++i) {
    Runtime::get().step(kFrame);
    float now = first->anchoredPosition().y;
    // The pictures only rise, so a lower position than in the frame before can only mean that this
    // one was moved to the bottom.
    if (now < before) {
      wrapped = true;
      // When the first picture passes 100, the fifth has climbed from -400 to about -300.
      // Re-entering at -400 therefore keeps the gap of a hundred.
      EXPECT_FLOAT_EQ(now, -search->h);
      EXPECT_GT(before, 95);  // it had reached the top: one frame moves it less than 10
      EXPECT_LE(before, 105);
    }
    before = now;
  }
  EXPECT_TRUE(wrapped);
}

TEST_F(FindOpponentTest, TheColumnRisesBySpeedTimesTheFramesDuration) {
  answerWithAges({20, 21, 22, 23, 24});
  startSearch();
  ASSERT_TRUE(runUntilLoaded());
  ScreenObject* third = search->opponentImages[2];
  float worldBefore = third->position().y;
  Runtime::get().step(kFrame);
  EXPECT_NEAR(third->position().y - worldBefore, search->ySpeed * Time::deltaTime(), 1e-4);
  // A stopped clock stops the column.
  Runtime::get().clock().setRate(0);
  worldBefore = third->position().y;
  run(0.5);
  EXPECT_FLOAT_EQ(third->position().y, worldBefore);
  Runtime::get().clock().setRate(1);
}

TEST_F(FindOpponentTest, TheChoiceComesAWholeThreeToSixSecondsAfterTheLastPicture) {
  std::set<long> waits;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    Random::seed(seed);
    answerWithAges({20, 21, 22, 23, 24});
    startSearch();
    ASSERT_TRUE(runUntilLoaded());
    double loaded = Runtime::get().clock().gameTime();
    ASSERT_TRUE(runUntilChosen());
    double wait = Runtime::get().clock().gameTime() - loaded;
    long whole = std::lround(wait);
    EXPECT_NEAR(wait, static_cast<double>(whole), 2 * kFrame);
    EXPECT_GE(whole, 3);
    EXPECT_LE(whole, 6);
    waits.insert(whole);
    // Back to the menu for the next round of the table.
    Screens::load("MatchmakingTest");
    Runtime::get().step(kFrame);
    openMenu();
  }
  EXPECT_EQ(waits, (std::set<long>{3, 4, 5, 6}));
}

TEST_F(FindOpponentTest, FivePicturesAlwaysDrawTheMiddleThree) {
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::seed(seed);
    answerWithAges({20, 21, 22, 23, 24});
    startSearch();
    ASSERT_TRUE(runUntilChosen());
    int p = lastDrawn();
    EXPECT_GE(p, 1);
    EXPECT_LE(p, 3);
    ASSERT_TRUE(search->drawn);
    EXPECT_EQ(search->drawn->name, Utils::StringReplace(*(*search->opponentUsers)[static_cast<std::size_t>(p)].name));
    drawn.insert(p);
    Screens::load("MatchmakingTest");
    Runtime::get().step(kFrame);
    openMenu();
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(FindOpponentTest, TheChoiceNamesTheOpponentShowsTheFlagAndTakesTheFeeOnce) {
  answerWith({{"Zeynep", 20, "DE"}, {"Çağla", 21, "Tr"}, {"Öykü", 22, "Tr"}, {"İpek", 23, "Tr"}, {"Ebru", 24, "FR"}});
  setCoins(150);
  startSearch();
  ASSERT_TRUE(runUntilLoaded());
  EXPECT_EQ(coins(), 150);
  EXPECT_EQ(playedCount("earnedCoin"), 0);
  ASSERT_TRUE(runUntilChosen());
  int p = lastDrawn();
  ASSERT_GE(p, 1);
  ASSERT_LE(p, 3);
  const OpponentUser& chosen = (*search->opponentUsers)[static_cast<std::size_t>(p)];
  ASSERT_TRUE(search->drawn);
  EXPECT_EQ(search->drawn->name, Utils::StringReplace(*chosen.name));
  EXPECT_EQ(search->drawn->nationality, chosen.nat.value_or(""));
  EXPECT_EQ(search->drawn->sex, chosen.sex.value_or(""));
  ASSERT_NE(search->drawn->portrait, nullptr);
  EXPECT_EQ(search->drawn->portrait, search->holder->child(static_cast<std::size_t>(p))->image()->sprite->texture)
      << "the portrait the column shows, decoded once";
  EXPECT_EQ(search->opponentNameText->text()->text, Utils::StringReplace(*chosen.name));
  EXPECT_TRUE(logged("NAT :tr"));
  EXPECT_TRUE(search->opponentFlag->shownSelf());
  ASSERT_TRUE(search->opponentFlag->image()->sprite);
  EXPECT_NE(search->opponentFlag->image()->sprite->texture->name().find("flags/tr"), std::string::npos);
  EXPECT_FALSE(search->cancelButton->shownSelf());
  EXPECT_FALSE(search->loadFinished);
  EXPECT_EQ(search->selectedOpPos,
            (Vec2{0, -search->holder->child(static_cast<std::size_t>(p))->anchoredPosition().y}));
  EXPECT_EQ(countSoundEvents("searchingOpponent", "stop"), 1);
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(playedCount("earnedCoin"), 1);
  run(10);
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(playedCount("earnedCoin"), 1);
}

TEST_F(FindOpponentTest, AfterTheChoiceTheColumnGlidesOntoTheChosenPicture) {
  answerWithAges({20, 21, 22, 23, 24, 25, 19});
  startSearch();
  ASSERT_TRUE(runUntilChosen());
  Vec2 target = search->selectedOpPos;
  Vec2 start = search->holder->anchoredPosition();
  run(1);
  Vec2 later = search->holder->anchoredPosition();
  // It moves towards the target, slowly at first.
  EXPECT_LT(std::fabs(later.y - target.y), std::fabs(start.y - target.y));
  EXPECT_NEAR(search->elapsedTime, 1, 2 * kFrame);
  // Each frame covers elapsedTime x 0.035 of the remaining way.
  float t = std::min(1.0f, (search->elapsedTime + kFrame) * 0.035f);
  Vec2 now = search->holder->anchoredPosition();
  Runtime::get().step(kFrame);
  EXPECT_NEAR(search->holder->anchoredPosition().y, now.y + (target.y - now.y) * t, 1e-3);
}

TEST_F(FindOpponentTest, ThePlayersSideShowsNameFlagAndPicture) {
  Settings::meCountryCode = "TR";
  Settings::userImage = std::make_shared<Texture>(200, 200, nullptr, "facebook");
  text::setDeviceLocale("tr_TR");
  answerWithAges({20, 21, 22});
  startSearch();
  EXPECT_EQ(search->meNameText->text()->text, "CAGRI");
  ASSERT_TRUE(search->meFlag->image()->sprite);
  EXPECT_NE(search->meFlag->image()->sprite->texture->name().find("flags/tr"), std::string::npos);
  EXPECT_EQ(search->meFlag->rectSize().x, 84);  // its sprite's own size
  const Sprite& me = *search->meImage->image()->sprite;
  EXPECT_EQ(me.texture->name(), "facebook");
  // The player's picture is 200 x 200, yet the sprite covers only 128 x 128 of it, the same size
  // as the opponents' pictures.
  EXPECT_EQ(me.rect.w, 128);
  EXPECT_EQ(me.rect.h, 128);
  EXPECT_EQ(me.pivotX, 0);
  text::setDeviceLocale("");
}

TEST_F(FindOpponentTest, AGuestSeesTheGuestPictureAndAMissingPictureTheStandIn) {
  // A real picture is set on purpose: being a guest has to win over it.
  Settings::userImage = std::make_shared<Texture>(128, 128, nullptr, "facebook");
  saves->Load().isGuestPlayer = true;
  saves->Save();
  answerWithAges({20, 21, 22});
  startSearch();
  EXPECT_EQ(search->meImage->image()->sprite->texture, search->guestPlayerSpriteAvatar->texture);
  search->stopSearching();

  saves->Load().isGuestPlayer = false;
  saves->Save();
  Settings::userImage.reset();
  startSearch();
  EXPECT_EQ(search->meImage->image()->sprite, search->noPhotoSprite);
}

TEST_F(FindOpponentTest, ARegionWithoutAFlagShowsNoFlagAndKeepsTheRowInPlace) {
  Settings::meCountryCode = "TR";
  // All three share one country, so the flag does not depend on the draw.
  answerWith({{"A", 20, "tr"}, {"B", 20, "tr"}, {"C", 20, "tr"}});
  startSearch();
  ASSERT_TRUE(runUntilChosen());
  ASSERT_NE(search->meFlag->image()->sprite, nullptr);
  ASSERT_NE(search->opponentFlag->image()->sprite, nullptr);
  // Both arrays list the objects in the same order, because they are compared index by index
  // below.
  const Vec3 flagged[] = {search->meFlag->position(), search->meNameText->position(), search->opponentFlag->position(),
                          search->opponentNameText->position()};
  search->stopSearching();

  Settings::meCountryCode = "ZZ";
  answerWith({{"A", 20, "xx"}, {"B", 20, "xx"}, {"C", 20, "xx"}});
  startSearch();
  EXPECT_EQ(search->meFlag->image()->sprite, nullptr) << "the flag shown before is gone";
  ASSERT_TRUE(runUntilChosen());
  EXPECT_TRUE(logged("NAT :xx"));
  EXPECT_EQ(search->opponentFlag->image()->sprite, nullptr);
  const Vec3 unflagged[] = {search->meFlag->position(), search->meNameText->position(),
                            search->opponentFlag->position(), search->opponentNameText->position()};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(unflagged[i].x, flagged[i].x) << i;
    EXPECT_FLOAT_EQ(unflagged[i].y, flagged[i].y) << i;
  }
}

// ---- cancelling ------------------------------------------------------------------------------

enum class Stage { Fetching, LoadingPictures, Scrolling };

void PrintTo(Stage stage, std::ostream* os) {
  *os << (stage == Stage::Fetching ? "Fetching" : stage == Stage::LoadingPictures ? "LoadingPictures" : "Scrolling");
}

class CancelAtStage : public FindOpponentTest, public ::testing::WithParamInterface<Stage> {
 protected:
  void reach(Stage stage) {
    switch (stage) {
      case Stage::Fetching:
        web.routes[FeedAddress::opponentsUrl()] = [](const std::string&) { return RouteAnswer{0, "", true}; };
        startSearch();
        run(1.2);  // the panel has dropped into place
        break;
      case Stage::LoadingPictures:
        answerWithAges({20, 21, 22, 23, 24});
        web.routes[std::string(kPictures) + "2.png"] = [](const std::string&) { return RouteAnswer{0, "", true}; };
        startSearch();
        ASSERT_TRUE(runUntil([&] { return search->opponentImages.size() == 2; }));
        run(1.2);  // the panel has dropped into place, the second picture still missing
        break;
      case Stage::Scrolling:
        answerWithAges({20, 21, 22, 23, 24});
        startSearch();
        ASSERT_TRUE(runUntilLoaded());
        run(1);
        break;
    }
  }
};

TEST_P(CancelAtStage, ClosesThePanelCleanlyAndCostsNothing) {
  setCoins(100);
  reach(GetParam());
  std::shared_ptr<std::vector<OpponentUser>> published = search->opponentUsers;
  ScreenObject* cancel = scene::find("cancelButton");
  ASSERT_NE(cancel, nullptr);
  tap("cancelButton");
  EXPECT_FALSE(search->panel->shownSelf());
  EXPECT_FALSE(search->loadFinished);
  EXPECT_FALSE(search->selectNow);
  EXPECT_EQ(search->count, 0);
  EXPECT_EQ(search->elapsedTime, 0);
  EXPECT_TRUE(search->opponentImages.empty());
  EXPECT_TRUE(search->opponentInfos.empty());
  EXPECT_EQ(columnPictures(), 0u);
  if (published) {
    EXPECT_TRUE(published->empty());
  }
  EXPECT_TRUE(search->opponentUsers->empty());
  EXPECT_FALSE(search->drawn);
  EXPECT_EQ(countSoundEvents("searchingOpponent", "stop"), 1);
  // Nothing that was on its way arrives later: no choice, no fee.
  std::size_t asked = web.requested.size();
  run(15);
  EXPECT_EQ(web.requested.size(), asked);
  EXPECT_FALSE(logged("NAT :tr"));
  EXPECT_EQ(lastDrawn(), -1);
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(playedCount("earnedCoin"), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, CancelAtStage,
                         ::testing::Values(Stage::Fetching, Stage::LoadingPictures, Stage::Scrolling));

TEST_F(FindOpponentTest, ANewSearchAfterACancelStartsFromAnEmptyColumnWithANewRequest) {
  answerWithAges({20, 21, 22, 23, 24});
  startSearch();
  ASSERT_TRUE(runUntilLoaded());
  std::shared_ptr<std::vector<OpponentUser>> first = search->opponentUsers;
  search->stopSearching();
  run(0.1);
  answerWithAges({20, 21, 22});
  search->Init();
  EXPECT_EQ(search->count, 0);
  EXPECT_TRUE(search->opponentImages.empty());
  EXPECT_NE(search->opponentUsers.get(), first.get());
  Runtime::get().step(kFrame);
  EXPECT_EQ(columnPictures(), 0u);
  EXPECT_EQ(web.countRequested(std::string(kFeed) + "/api/"), 2u);
  EXPECT_TRUE(search->panel->shownSelf());
  EXPECT_TRUE(search->cancelButton->shownSelf());
  ASSERT_TRUE(runUntilLoaded());
  EXPECT_EQ(search->opponentImages.size(), 3u);
  EXPECT_EQ(search->opponentUsers->size(), 3u);
}

TEST_F(FindOpponentTest, OnceTheOpponentIsChosenTheSearchCanNoLongerBeCancelled) {
  answerWithAges({20, 21, 22, 23});
  setCoins(100);
  startSearch();
  ASSERT_TRUE(runUntilChosen());
  search->stopSearching();
  EXPECT_TRUE(search->panel->shownSelf());
  EXPECT_TRUE(search->selectNow);
  EXPECT_FALSE(search->opponentUsers->empty());
  EXPECT_EQ(coins(), 0);
  run(2.6);
  EXPECT_TRUE(versus->object().shownSelf());
  EXPECT_EQ(playedCount("vsSound"), 1);
}

// ---- too few to draw from ----------------------------------------------------------------------

TEST_F(FindOpponentTest, NobodyYoungEnoughPublishesAnEmptyListFetchesNoPictureAndAsksAgain) {
  answerWithAges({30, 40, 26});
  startSearch();
  run(0.1);
  EXPECT_TRUE(search->opponentUsers->empty());
  EXPECT_EQ(web.countRequested(kPictures), 0u);
  answerWithAges({20, 21, 22});
  run(3);
  EXPECT_EQ(web.countRequested(std::string(kFeed) + "/api/"), 2u);
  ASSERT_TRUE(runUntilChosen());
  EXPECT_EQ(lastDrawn(), 1);
}

// With two pictures the range 1 to count - 2 would be 1 to 0, which is empty, so no opponent can
// be drawn and nothing may be charged.
TEST_F(FindOpponentTest, TwoCandidatesAreShownThenANewBatchIsAskedForInsteadOfADraw) {
  setCoins(100);
  answerWithAges({20, 30, 21});
  startSearch();
  ASSERT_TRUE(runUntilLoaded());
  EXPECT_EQ(search->opponentImages.size(), 2u);
  answerWithAges({20, 21, 22, 23});
  ASSERT_TRUE(runUntil([&] { return web.countRequested(std::string(kFeed) + "/api/") == 2; }, 10));
  EXPECT_EQ(lastDrawn(), -1);
  EXPECT_EQ(coins(), 100);
  ASSERT_TRUE(runUntilChosen());
  // Four and not six: the two pictures of the first batch are removed before the second fills the
  // column.
  EXPECT_EQ(search->opponentImages.size(), 4u);
  EXPECT_EQ(coins(), 0);
}

}  // namespace
}  // namespace rps::testing
