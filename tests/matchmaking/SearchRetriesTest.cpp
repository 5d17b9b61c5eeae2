// The search asks the feed again, when too few young people came, after growing pauses and a
// bounded number of times; then it gives up and the panel waits with its cancel button and a
// line saying no opponent was found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedService.h"
#include "SearchFixture.h"
#include "matchmaking/SearchRetries.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

// Checks the pause counter by itself, then whole searches against an in-process web. A search test
// installs the feed's answer, opens the menu, starts the search and lets game time pass; it then
// judges by the requests sent, the log lines and what the panel shows. The first request goes out
// at the start, and the pauses of 2, 4, 8, 16 and 32 seconds put the further tries near 2, 6, 14,
// 30 and 62 seconds. The running times below depend on those moments.
TEST(SearchRetriesTest, PausesDoubleFromTwoSecondsForFiveTries) {
  SearchRetries retries;
  const std::vector<float> pauses = {2, 4, 8, 16, 32};
  for (std::size_t i = 0; i < pauses.size(); ++i) {
    EXPECT_FALSE(retries.exhausted()) << "before try " << i + 1;
    EXPECT_FLOAT_EQ(retries.nextPause(), pauses[i]);
    // Tries count from 1: the 2-second pause belongs to try 1 and the 32-second pause to try 5,
    // after which exhausted() has to turn true.
    EXPECT_EQ(retries.take(), static_cast<int>(i + 1));
  }
  EXPECT_TRUE(retries.exhausted());
  retries.reset();
  EXPECT_FALSE(retries.exhausted());
  EXPECT_FLOAT_EQ(retries.nextPause(), 2);
}

class SearchRetryTest : public SearchFixture {
 protected:
  // The opening request is not a retry, so it is added to the bound: 1 + 5 = 6.
  static constexpr int kRequestsAtMost = 1 + SearchRetries::kMostTries;

  // The game's own random-user service, answering in process, with nobody under `youngest`.
  void serveLocalFeed(int youngest) {
    web.routes[std::string(kFeed) + "/api/"] = [this, youngest](const std::string& url) {
      feed::ServiceOptions options;
      options.youngestAge = youngest;
      int status = 0;
      std::string body = feed::answer(url.substr(url.find('?') + 1), kFeed, options, batch++, status);
      return RouteAnswer{status, body};
    };
  }
  std::size_t feedRequests() const { return web.countRequested(std::string(kFeed) + "/api/"); }
  std::size_t searchingAgainLines() const {
    std::size_t n = 0;
    for (const auto& l : lines) n += l.text.rfind("Searching again for opponents (", 0) == 0;
    return n;
  }
  // Runs `seconds` of game time frame by frame; the game time of every frame in which a request
  // went out, and whether each of them logged its "searching again" line in that same frame.
  std::vector<double> runWatchingRequests(double seconds, bool& linesWithRequests) {
    std::vector<double> sent;
    linesWithRequests = true;
    for (double t = 0; t < seconds; t += kFrame) {
      std::size_t requestsBefore = feedRequests(), linesBefore = searchingAgainLines();
      step();
      if (feedRequests() != requestsBefore) sent.push_back(Runtime::get().clock().gameTime());
      linesWithRequests = linesWithRequests && feedRequests() - requestsBefore == searchingAgainLines() - linesBefore;
    }
    return sent;
  }
  bool shown(const std::string& name) { return scene::find(name) != nullptr; }

  uint64_t batch = 0;
};

TEST_F(SearchRetryTest, ANoneYoungServiceOpenForTwoMinutesIsAskedAtMostSixTimesWithDoublingPauses) {
  setCoins(100);
  serveLocalFeed(26);
  openMenu();
  startSearch();
  // The opening request is already out before the watching begins, so the times collected below
  // are those of the retries only.
  ASSERT_EQ(feedRequests(), 1u);
  bool linesWithRequests = false;
  std::vector<double> sent = runWatchingRequests(120, linesWithRequests);
  EXPECT_EQ(feedRequests(), static_cast<std::size_t>(kRequestsAtMost));
  EXPECT_TRUE(linesWithRequests) << "each searching-again line is written in the frame its request is sent";
  // Has to stop the test on a mismatch, because the next line reads the first element.
  ASSERT_EQ(sent.size(), 5u);
  double previous = sent[0] - 2;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    // The shift doubles the pause: i = 0 gives 2 seconds, i = 2 gives 8 and i = 4 gives 32. The
    // tolerance leaves room for sends that fall on whole frames.
    EXPECT_NEAR(sent[i] - previous, 2.0 * (1 << i), 0.1) << "the pause before try " << i + 1;
    previous = sent[i];
  }
  EXPECT_EQ(countLines("Searching again for opponents (5 of 5)"), 1);
  EXPECT_EQ(countLines("No opponent found after 5 more tries; the search waits to be cancelled"), 1);
  EXPECT_EQ(web.countRequested(kPictures), 0u);

  // The panel waits: cancel button, the line in place of the spinner, the searching sound off.
  EXPECT_TRUE(search->panel->shownSelf());
  EXPECT_TRUE(shown("cancelButton"));
  EXPECT_TRUE(shown("noOpponentText"));
  EXPECT_FALSE(shown("searchingSpinner"));
  EXPECT_EQ(countSoundEvents("searchingOpponent", "stop"), 1);
  EXPECT_EQ(lastDrawn(), -1);

  tap("cancelButton");
  EXPECT_FALSE(search->panel->shownSelf());
  // The purse still holds the 100 set at the start: neither giving up nor cancelling costs the
  // entry fee.
  EXPECT_EQ(coins(), 100);
}

TEST_F(SearchRetryTest, TwoYoungPeopleEachTimeScrollPastButAreNeverDrawnAndTheTriesStayBounded) {
  answerWithAges({20, 30, 21});
  openMenu();
  startSearch();
  // The pictures have to be in before the first retry at 2 seconds, so the wait is limited to 1.5.
  ASSERT_TRUE(runUntilLoaded(1.5));
  // Of the ages 20, 30 and 21 only the two young ones get a picture in the column.
  EXPECT_EQ(columnPictures(), 2u);
  run(120);
  EXPECT_EQ(feedRequests(), static_cast<std::size_t>(kRequestsAtMost));
  EXPECT_EQ(lastDrawn(), -1);
  EXPECT_EQ(columnPictures(), 0u) << "the last answer's two are not shown once the search has given up";
  EXPECT_TRUE(shown("noOpponentText"));
}

TEST_F(SearchRetryTest, AGoodAnswerOnALaterTryGoesOnToTheDraw) {
  answerWithAges({30, 40});
  openMenu();
  startSearch();
  run(2.1 + 4.1);  // the first two tries went out
  EXPECT_EQ(feedRequests(), 3u);
  // At 6.2 seconds the tries at 2 and 6 have gone out and the next is due at 14, so the new answer
  // reaches the fourth request and no earlier one.
  answerWithAges({20, 21, 22, 23});
  ASSERT_TRUE(runUntilChosen(20));
  EXPECT_FALSE(shown("noOpponentText"));
  EXPECT_EQ(feedRequests(), 4u);
}

TEST_F(SearchRetryTest, ANewSearchAfterGivingUpStartsWithAllItsTriesAndTheSpinner) {
  answerWithAges({30});
  openMenu();
  startSearch();
  // The pauses add up to 62 seconds, so after 70 the search has given up.
  run(70);
  ASSERT_TRUE(shown("noOpponentText"));
  search->stopSearching();
  search->Init();
  // One frame runs between Init() and the checks on what the panel shows.
  Runtime::get().step(kFrame);
  EXPECT_FALSE(shown("noOpponentText"));
  EXPECT_TRUE(shown("searchingSpinner"));
  run(120);
  // The web counts across both searches: 6 requests from the first and 6 from the second make 12,
  // which a retry counter left exhausted could not reach.
  EXPECT_EQ(feedRequests(), 2u * kRequestsAtMost);
}

// An error status is treated differently from an answer with too few young people: it starts no
// pauses and never leads to the line about no opponent, even after 120 seconds.
TEST_F(SearchRetryTest, AFailedRequestIsNotAskedAgain) {
  web.routes[std::string(kFeed) + "/api/"] = [](const std::string&) { return RouteAnswer{500, "down"}; };
  openMenu();
  startSearch();
  run(120);
  EXPECT_EQ(feedRequests(), 1u);
  EXPECT_FALSE(shown("noOpponentText")) << "the panel keeps searching until cancelled";
}

struct LanguageCase {
  const char* region;
  const char* line;
  friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << "region " << testing::caseText(c.region); }
};

class NoOpponentLine : public SearchRetryTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(NoOpponentLine, SpeaksTheDevicesLanguage) {
  // The region is set before the menu is built and the search begins, so the whole run happens
  // under it.
  Runtime::get().regionCode = GetParam().region;
  answerWithAges({});
  openMenu();
  startSearch();
  // Just past the 62 seconds at which the last try goes out; an empty answer uses up the tries
  // like one with too few people.
  run(65);
  ScreenObject* line = scene::find("noOpponentText");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text()->text, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Regions, NoOpponentLine,
                         ::testing::Values(LanguageCase{"TR", "RAKİP BULUNAMADI"},
                                           LanguageCase{"US", "NO OPPONENT FOUND"},
                                           LanguageCase{"", "NO OPPONENT FOUND"}));

}  // namespace
}  // namespace rps::testing
