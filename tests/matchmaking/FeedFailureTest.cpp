// The search when the feed fails, over real HTTP on the loopback address: an error status,
// a body that is not JSON, members of the wrong type, a picture that will not decode, and a
// request that is never answered, which the player's cancel ends.
#include <gtest/gtest.h>

#include "FeedServerFixture.h"

namespace rps::testing {
namespace {

class FeedFailureTest : public FeedServerFixture {
 protected:
  // Points the feed at `prefix` on the test server and starts a search.
  void searchAt(const std::string& prefix) {
    FeedAddress::set(server.base(prefix));
    startSearch();
  }
  void expectStillSearchingWithNothingChosen() {
    run(8);
    EXPECT_TRUE(search->panel->shownSelf());
    EXPECT_TRUE(search->cancelButton->shownSelf());
    EXPECT_FALSE(search->loadFinished);
    EXPECT_FALSE(search->selectNow);
    EXPECT_EQ(lastDrawn(), -1);
    EXPECT_EQ(countSoundEvents("searchingOpponent", "stop"), 0);
    EXPECT_EQ(coins(), 100);
  }
};

TEST_F(FeedFailureTest, AnErrorStatusLogsErrorAndKeepsSearchingUntilCancelled) {
  server.answer("/down/api/", 503, R"({"error":"busy"})");
  searchAt("/down");
  ASSERT_TRUE(runWithNetworkUntil([&] { return logged("error"); }));
  EXPECT_TRUE(loggedError("error"));
  EXPECT_TRUE(search->opponentUsers->empty());
  expectStillSearchingWithNothingChosen();
  tap("cancelButton");
  EXPECT_FALSE(search->panel->shownSelf());
  EXPECT_EQ(coins(), 100);
}

TEST_F(FeedFailureTest, AMissingPageIsAFailedRequest) {
  searchAt("/nowhere");
  ASSERT_TRUE(runWithNetworkUntil([&] { return logged("error"); }));
  EXPECT_TRUE(search->opponentUsers->empty());
  EXPECT_EQ(countLines("error"), 1);  // no retry
}

TEST_F(FeedFailureTest, ABodyThatIsNotJsonEndsTheChainWithALogLine) {
  server.answer("/broken/api/", 200, R"({"results":[{"gender":"female","name":{"first":"Ay)");
  searchAt("/broken");
  ASSERT_TRUE(runWithNetworkUntil([&] {
    for (const auto& l : lines)
      if (l.text.rfind("The opponent list cannot be read", 0) == 0) return true;
    return false;
  }));
  EXPECT_FALSE(logged("error"));
  EXPECT_TRUE(search->opponentUsers->empty());
  expectStillSearchingWithNothingChosen();
}

TEST_F(FeedFailureTest, AnAnswerWithoutResultsPublishesNoCandidates) {
  server.answer("/empty/api/", 200, R"({"error":"Uh oh, something has gone wrong."})");
  searchAt("/empty");
  ASSERT_TRUE(runWithNetworkUntil([&] { return logged("The opponent list carries no results"); }));
  EXPECT_TRUE(search->opponentUsers->empty());
  expectStillSearchingWithNothingChosen();
}

TEST_F(FeedFailureTest, MembersOfTheWrongTypeAreReadAsEmpty) {
  // Ages that are not numbers read as 0 and pass the filter; a name that is not text stays
  // empty; the person whose age is a real 40 is dropped. A person without a birth date, or
  // whose picture address is not text, is passed over: it is not known to be young, or it
  // could never be shown.
  const std::string born = R"("date":"2004-01-01T00:00:00.000Z")";
  const std::string picture = server.base("/types/picture/");
  server.answer("/types/api/", 200,
                R"({"results":[{"name":{"first":7},"dob":{)" + born + R"(,"age":"40"},"picture":{"large":")" + picture +
                    R"(0.png"},"nat":"TR"},
                               {"name":{"first":"Ece"},"dob":{)" +
                    born + R"(,"age":40},"picture":{"large":")" + picture +
                    R"(1.png"},"nat":"TR"},
                               {"name":{"first":"Ida"},"dob":null,"picture":{"large":")" +
                    picture + R"(2.png"}},
                               {"name":{"first":"Mo"},"dob":{)" +
                    born + R"(,"age":20},"picture":{"large":5}},
                               {"name":{"first":"Naz"},"dob":{)" +
                    born + R"(,"age":20},"picture":{"large":")" + picture +
                    R"(4.png"},"nat":{"code":"TR"},"gender":true}]})");
  searchAt("/types");
  ASSERT_TRUE(runWithNetworkUntil([&] { return !search->opponentUsers->empty(); }));
  ASSERT_EQ(search->opponentUsers->size(), 2u);
  const OpponentUser& first = (*search->opponentUsers)[0];
  EXPECT_FALSE(first.name);
  EXPECT_EQ(first.imageURL, picture + "0.png");
  EXPECT_EQ(first.nat, "TR");
  const OpponentUser& second = (*search->opponentUsers)[1];
  EXPECT_EQ(second.name, "Naz");
  EXPECT_FALSE(second.nat);
  EXPECT_FALSE(second.sex);
  EXPECT_EQ(second.id, 1);
  EXPECT_TRUE(logged("2 persons without a birth date or a picture address were passed over"));
}

TEST_F(FeedFailureTest, OnePersonIsToldInTheSingular) {
  const std::string picture = server.base("/one/picture/");
  server.answer("/one/api/", 200,
                R"({"results":[{"name":{"first":"Ada"},"dob":{"date":"2004-01-01T00:00:00.000Z","age":20},)"
                R"("picture":{"large":")" +
                    picture + R"(0.png"},"nat":"TR"},{"name":{"first":"Ida"},"dob":null,"picture":{"large":")" +
                    picture + R"(1.png"}}]})");
  searchAt("/one");
  ASSERT_TRUE(runWithNetworkUntil([&] { return logged("Only 1 young opponent found"); }));
  EXPECT_TRUE(logged("1 person without a birth date or a picture address was passed over"));
}

TEST_F(FeedFailureTest, APictureThatWillNotDecodeEndsTheDownloadsWithThePicturesSoFar) {
  server.answer("/pics/api/", 200, youngPeople(5, server.base("/pics/picture/")));
  for (int i : {0, 1, 3, 4})
    server.answer("/pics/picture/" + std::to_string(i) + ".png", 200, SearchFixture::pngOf(""), "image/png");
  server.answer("/pics/picture/2.png", 200, "<html>not a picture</html>", "image/png");
  searchAt("/pics");
  ASSERT_TRUE(runWithNetworkUntil([&] { return logged("Imaj yüklemede hata oluştu!"); }));
  EXPECT_TRUE(loggedError("Imaj yüklemede hata oluştu!"));
  EXPECT_EQ(search->opponentImages.size(), 2u);
  EXPECT_EQ(columnPictures(), 2u);
  EXPECT_EQ(search->count, 2);
  expectStillSearchingWithNothingChosen();
  EXPECT_EQ(countLines("Imaj yüklemede hata oluştu!"), 1);
}

TEST_F(FeedFailureTest, ARequestThatIsNeverAnsweredIsEndedByTheCancel) {
  server.hang("/hang/api/");
  searchAt("/hang");
  ASSERT_TRUE(runWithNetworkUntil([&] { return server.hangingArrived.load(); }));
  run(1);  // the panel has dropped into place
  tap("cancelButton");
  EXPECT_FALSE(search->panel->shownSelf());
  EXPECT_EQ(curl.running(), 0u);
  EXPECT_EQ(countSoundEvents("searchingOpponent", "stop"), 1);
  server.releaseHanging();
  run(2);
  EXPECT_FALSE(logged("error"));
  EXPECT_TRUE(search->opponentUsers->empty());
  EXPECT_EQ(coins(), 100);

  // A new search after it works against a feed that answers.
  server.answer("/ok/api/", 200, youngPeople(3, server.base("/ok/picture/")));
  for (int i = 0; i < 3; ++i)
    server.answer("/ok/picture/" + std::to_string(i) + ".png", 200, SearchFixture::pngOf(""), "image/png");
  FeedAddress::set(server.base("/ok"));
  search->Init();
  ASSERT_TRUE(runWithNetworkUntil([&] { return search->loadFinished; }));
  EXPECT_EQ(search->opponentImages.size(), 3u);
  EXPECT_EQ(search->opponentUsers->size(), 3u);
}

}  // namespace
}  // namespace rps::testing
