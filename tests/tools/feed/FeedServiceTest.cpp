// The local random-user service: people made up from a seed, answers in the feed's JSON model
// honouring results=, nat=, inc= and exc=, portraits as PNG pictures, and the service over
// HTTP on the loopback address.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "FeedService.h"
#include "People.h"
#include "Portraits.h"
#include "matchmaking/FeedReader.h"
#include "support/CaseText.h"

namespace rps::feed {
namespace {

using nlohmann::json;

// Sixteen nationalities and five fields; the counts and key sets expected below follow from this
// text.
const char* kGamesQuery =
    "results=110&nat=au,br,ca,ch,de,dk,es,fi,fr,gb,ie,no,nl,nz,tr,us&inc=name,nat,picture,dob,gender";

// Asks the answer function directly, with no server running: the base address is just text that
// goes into the portrait links. The HTTP status comes back through the reference, and a body that
// is not JSON makes parse throw, which fails the test.
json answerJson(const std::string& query, int& status, uint64_t batch = 0) {
  std::string body = answer(query, "http://127.0.0.1:9", ServiceOptions{}, batch, status);
  return json::parse(body);
}

// A set leaves the order of the members out of the comparison, yet shows both a missing and an
// unexpected one.
std::set<std::string> keysOf(const json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

TEST(PeopleTest, TheSameSeedGivesTheSamePeopleAndAnotherSeedOthers) {
  auto first = makePeople({"abc", 50, {}});
  auto again = makePeople({"abc", 50, {}});
  // One letter of the seed differs, which has to be enough to change the people.
  auto other = makePeople({"abd", 50, {}});
  ASSERT_EQ(first.size(), 50u);
  int same = 0, differ = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Each comparison adds 0 or 1, so the sums count people.
    same += first[i].first == again[i].first && first[i].dobDate == again[i].dobDate && first[i].nat == again[i].nat;
    differ += first[i].dobDate != other[i].dobDate;
  }
  EXPECT_EQ(same, 50);
  // Two seeds may give the same birth date by chance, so a few equal ones are allowed.
  EXPECT_GT(differ, 45);
  // A longer batch starts with the same people.
  auto longer = makePeople({"abc", 80, {}});
  // The count must not influence the draw: person 49, the last of the shorter batch, is the same
  // in a batch of 80.
  EXPECT_EQ(longer[49].dobDate, first[49].dobDate);
}

TEST(PeopleTest, AgesRunFrom18To60OnBothSidesOfTheGamesLimit) {
  // With 43 possible ages, 3000 people make about 70 for each if they are spread evenly. The seed
  // is fixed, so the outcome does not vary from run to run.
  auto people = makePeople({"ages", 3000, {}});
  std::map<int, int> ages;
  for (const Person& p : people) {
    EXPECT_GE(p.age, 18);
    EXPECT_LE(p.age, 60);
    ++ages[p.age];
  }
  EXPECT_EQ(ages.size(), 43u);  // every age from 18 to 60 occurs
  // Ages 25 and 26 are the two neighbours of the limit.
  EXPECT_GT(ages[25], 0);
  EXPECT_GT(ages[26], 0);
}

TEST(PeopleTest, AYoungestAgeOf26LeavesNobodyYoungEnoughForTheGame) {
  PeopleRequest request{"old", 1000, {}};
  request.youngestAge = 26;
  std::map<int, int> ages;
  for (const Person& p : makePeople(request)) ++ages[p.age];
  // The map is sorted by age, so its first key is the youngest and its last the oldest.
  EXPECT_EQ(ages.begin()->first, 26);
  EXPECT_EQ(ages.rbegin()->first, 60);
}

TEST(PeopleTest, AnOldestAgeOf25MakesEveryoneACandidate) {
  PeopleRequest request{"young", 1000, {}};
  request.oldestAge = 25;
  std::map<int, int> ages;
  for (const Person& p : makePeople(request)) ++ages[p.age];
  EXPECT_EQ(ages.begin()->first, 18);
  EXPECT_EQ(ages.rbegin()->first, 25);
}

TEST(PeopleTest, TheBirthDateAgreesWithTheAge) {
  // The request's own default day, counted from 1970-01-01, is used instead of the clock, so the
  // ages stay true whenever the test runs.
  const int64_t today = PeopleRequest{}.today;
  for (const Person& p : makePeople({"dates", 300, {}})) {
    auto born = FeedReader::readDate(p.dobDate);
    ASSERT_TRUE(born) << p.dobDate;
    using namespace std::chrono;
    // The time of day is dropped, as the age depends on the calendar day alone.
    year_month_day b{floor<days>(*born)};
    year_month_day now{sys_days{days{today}}};
    int age = static_cast<int>(now.year()) - static_cast<int>(b.year());
    // A birthday still to come this year takes one off: born 20 June 1990, on 1 June 2020 the
    // years differ by 30 but the age is 29.
    if (month_day{now.month(), now.day()} < month_day{b.month(), b.day()}) --age;
    EXPECT_EQ(age, p.age) << p.dobDate;
  }
}

TEST(PeopleTest, NamesGendersAndNationalitiesFollowTheRequest) {
  // Codes are asked for in lower case and come back in the people in upper case.
  auto people = makePeople({"nat", 400, {"tr", "dk"}});
  std::set<std::string> nats, genders;
  bool turkishLetter = false, danishLetter = false;
  for (const Person& p : people) {
    nats.insert(p.nat);
    genders.insert(p.gender);
    EXPECT_FALSE(p.first.empty());
    EXPECT_FALSE(p.last.empty());
    // Portraits are numbered 0 to 99, and the service has no picture for 100.
    EXPECT_LT(p.portrait, 100);
    // These letters take more than one byte in UTF-8, so they are searched for as strings, not as
    // single characters.
    for (const char* letter : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ş", "Ö"})
      turkishLetter |= p.nat == "TR" && p.first.find(letter) != std::string::npos;
    for (const char* letter : {"ø", "å", "Å", "Ø"})
      danishLetter |= p.nat == "DK" && p.first.find(letter) != std::string::npos;
  }
  EXPECT_EQ(nats, (std::set<std::string>{"TR", "DK"}));
  EXPECT_EQ(genders, (std::set<std::string>{"male", "female"}));
  EXPECT_TRUE(turkishLetter);
  EXPECT_TRUE(danishLetter);
}

TEST(PeopleTest, NationalityListsKeepOnlyKnownCodes) {
  // Case is folded, blanks around a code are dropped, unknown and empty entries are skipped, and
  // the order of the list is kept.
  EXPECT_EQ(knownNationalities("TR,xx, de,,us"), (std::vector<std::string>{"tr", "de", "us"}));
  EXPECT_TRUE(knownNationalities("zz,yy").empty());
  // The comparison covers the order too, so the list of the game's query has to match that of
  // nationalities().
  EXPECT_EQ(knownNationalities("au,br,ca,ch,de,dk,es,fi,fr,gb,ie,no,nl,nz,tr,us"), nationalities());
}

TEST(FeedAnswerTest, TheGamesRequestGetsOneHundredAndTenPeopleWithOnlyTheAskedFields) {
  int status = 0;
  json root = answerJson(kGamesQuery, status);
  EXPECT_EQ(status, 200);
  ASSERT_EQ(root["results"].size(), 110u);
  std::set<std::string> nats;
  for (const json& person : root["results"]) {
    // Equality of the sets also fails when a field that was not asked for slips in.
    EXPECT_EQ(keysOf(person), (std::set<std::string>{"gender", "name", "dob", "picture", "nat"}));
    EXPECT_EQ(keysOf(person["dob"]), (std::set<std::string>{"date", "age"}));
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means
    // that the address begins with this text.
    EXPECT_EQ(person["picture"]["large"].get<std::string>().rfind("http://127.0.0.1:9/api/portraits/", 0), 0u);
    nats.insert(person["nat"].get<std::string>());
  }
  // All sixteen codes of the query have to turn up among the 110 people.
  EXPECT_EQ(nats.size(), 16u);
  EXPECT_EQ(root["info"]["results"], 110);
  EXPECT_EQ(root["info"]["version"], "1.4");
}

TEST(FeedAnswerTest, TheGamesReaderReadsTheAnswer) {
  int status = 0;
  std::string body = answer(kGamesQuery, "http://127.0.0.1:9", ServiceOptions{}, 3, status);
  std::string why;
  // On failure the reader gives nothing back and the reason is printed from why.
  auto read = FeedReader::read(body, why);
  ASSERT_TRUE(read) << why;
  ASSERT_TRUE(read->results);
  ASSERT_EQ(read->results->size(), 110u);
  for (const Result& r : *read->results) {
    EXPECT_TRUE(r.name.first);
    EXPECT_GE(r.dob.age, 18);
    EXPECT_TRUE(r.picture.large);
    EXPECT_TRUE(r.nat);
    EXPECT_TRUE(r.gender == "male" || r.gender == "female");
    EXPECT_FALSE(r.email);  // not asked for
  }
}

// A query with the status and number of people it must give; people is not looked at when the
// status is other than 200.
struct QueryCase {
  const char* query;
  int status;
  std::size_t people;
  // GoogleTest finds this by argument lookup and prints the query in place of the raw bytes of the
  // struct.
  friend void PrintTo(const QueryCase& c, std::ostream* os) { *os << testing::caseText(c.query); }
};

class FeedQueries : public ::testing::TestWithParam<QueryCase> {};

TEST_P(FeedQueries, HonourResults) {
  int status = 0;
  json root = answerJson(GetParam().query, status);
  EXPECT_EQ(status, GetParam().status) << GetParam().query;
  if (status == 200) {
    EXPECT_EQ(root["results"].size(), GetParam().people) << GetParam().query;
  } else {
    // A refused query still has a JSON body, so answerJson can parse it.
    EXPECT_TRUE(root.contains("error"));
  }
}

// The values lie at the edges: 0 is raised to 1, 9999 is cut to 5000, and an absent results= means
// 1 while an empty one is refused. An unknown nationality does not reduce the number of people.
INSTANTIATE_TEST_SUITE_P(Queries, FeedQueries,
                         ::testing::Values(QueryCase{"", 200, 1}, QueryCase{"results=7", 200, 7},
                                           QueryCase{"results=0", 200, 1}, QueryCase{"results=9999", 200, 5000},
                                           QueryCase{"results=abc", 400, 0}, QueryCase{"results=-2", 400, 0},
                                           QueryCase{"results=", 400, 0}, QueryCase{"results=12&nat=zz", 200, 12}));

TEST(FeedAnswerTest, NatIncAndExcShapeTheAnswer) {
  int status = 0;
  json turkish = answerJson("results=40&nat=TR", status);
  // The code is accepted in upper case here, while the game's query has it in lower case.
  for (const json& p : turkish["results"]) EXPECT_EQ(p["nat"], "TR");
  // When no known code is left the restriction falls away, and 200 people are enough to show all
  // sixteen nationalities.
  json unknown = answerJson("results=200&nat=zz", status);
  std::set<std::string> nats;
  for (const json& p : unknown["results"]) nats.insert(p["nat"].get<std::string>());
  EXPECT_EQ(nats.size(), 16u);
  json all = answerJson("results=1", status);
  // A person without inc= or exc= has all twelve fields, the measure for what the two parameters
  // take away.
  EXPECT_EQ(keysOf(all["results"][0]).size(), 12u);
  json without = answerJson("results=1&exc=login,email", status);
  EXPECT_FALSE(without["results"][0].contains("login"));
  EXPECT_FALSE(without["results"][0].contains("email"));
  EXPECT_TRUE(without["results"][0].contains("location"));
}

// Each answer is JSON in the one form its parser writes back: no spaces, members in the model's
// order, escapes as the feed's readers expect them.
TEST(FeedAnswerTest, AnswersAreWrittenAsTheJsonLibraryWritesThem) {
  // The seed decodes to a quote, a backslash, two control characters and a two-byte letter, so the
  // echoed seed needs escaping. An empty inc= and a refused query are held to the same form.
  for (const char* query : {kGamesQuery, "results=30", "results=5&exc=login,email&nat=tr,no",
                            "results=3&seed=%22%5C%01%0a%C3%A7", "results=5&inc=", "results=abc"}) {
    int status = 0;
    std::string body = answer(query, "http://127.0.0.1:9", ServiceOptions{}, 4, status);
    // ordered_json keeps the members as they were read; plain json would sort them and the text
    // would differ.
    EXPECT_EQ(nlohmann::ordered_json::parse(body).dump(), body) << query;
  }
}

TEST(FeedAnswerTest, ASeedRepeatsItsPeopleAndUnseededBatchesDiffer) {
  int status = 0;
  // The batch numbers differ, 1 and 2, but a given seed must outweigh them, down to the last byte
  // of the body.
  EXPECT_EQ(answer("results=5&seed=cafe", "http://h", {}, 1, status),
            answer("results=5&seed=cafe", "http://h", {}, 2, status));
  EXPECT_NE(answer("results=5", "http://h", {}, 1, status), answer("results=5", "http://h", {}, 2, status));
}

TEST(PortraitTest, AreDecodablePicturesOfTheirSize) {
  std::set<std::vector<unsigned char>> different;
  for (int size : {128, 72, 48}) {
    for (int index : {0, 1, 57, 99}) {
      for (bool male : {true, false}) {
        std::vector<unsigned char> png = portraitPng(male, index, size);
        ASSERT_FALSE(png.empty());
        // The closing 1 hands the stream to the loader, which closes it whether or not the picture
        // decodes.
        SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, size);
        EXPECT_EQ(s->h, size);
        SDL_FreeSurface(s);
        // Counted at one size, so that a difference in size does not pass for a different drawing:
        // 4 indexes times 2 gives 8.
        if (size == 128) different.insert(png);
      }
    }
  }
  EXPECT_EQ(different.size(), 8u);
  EXPECT_NE(portraitSvg(true, 3, 128).find("width='128'"), std::string::npos);
}

// The pixels of a surface in RGBA order, row after row.
std::vector<unsigned char> rgbaOf(SDL_Surface* surface) {
  std::vector<unsigned char> bytes;
  // Takes over the surface it is given and frees it; null passes through to an empty result, so a
  // loader's return value can be handed in unchecked.
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(surface);
  if (!rgba) return bytes;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are reached by the pitch, and just their pixels are copied.
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y;
    bytes.insert(bytes.end(), row, row + static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return bytes;
}

TEST(PortraitTest, ThePngHoldsExactlyThePixelsOfItsDrawing) {
  for (int size : {128, 48}) {
    for (bool male : {true, false}) {
      std::string svg = portraitSvg(male, 42, size);
      SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
      // The expected pixels come from rasterising the SVG at the same size, without a PNG in
      // between.
      std::vector<unsigned char> drawn = rgbaOf(IMG_LoadSizedSVG_RW(source, size, size));
      // The SVG loader does not close its source, unlike IMG_Load_RW with 1 below.
      SDL_RWclose(source);
      std::vector<unsigned char> png = portraitPng(male, 42, size);
      std::vector<unsigned char> decoded =
          rgbaOf(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
      // Checked first, as two failed decodes would both be empty and compare equal. At size 128
      // this is 65536 bytes.
      ASSERT_EQ(drawn.size(), static_cast<std::size_t>(size) * size * 4);
      EXPECT_EQ(decoded, drawn) << size << (male ? " men" : " women");
    }
  }
}

TEST(PortraitTest, AreServedByteForByteAsTheyAreMade) {
  for (int size : kPortraitSizes) {
    for (int index : {0, 42, 99}) {
      for (bool male : {true, false}) {
        std::vector<unsigned char> made = makePortraitPng(male, index, size);
        ASSERT_FALSE(made.empty());
        // However portraitPng comes by its bytes, they must equal those of a fresh drawing, for
        // each size the service lists.
        EXPECT_EQ(portraitPng(male, index, size), made) << size << (male ? " men " : " women ") << index;
      }
    }
  }
}

// GoogleTest builds a new fixture for each test, so each has its own service and batch count and
// no test depends on another.
class FeedServiceTest : public ::testing::Test {
 protected:
  // Port 0 lets the system pick a free one, so tests can run side by side; port() tells which it
  // was. A failure here skips the test's body.
  void SetUp() override { ASSERT_TRUE(service.start(0)); }
  void TearDown() override { service.stop(); }
  // Opens a new connection for each call, so tests about kept connections use a client of their
  // own. The read timeout turns a service that hangs into a failed result.
  httplib::Result get(const std::string& path) {
    httplib::Client client("127.0.0.1", service.port());
    client.set_read_timeout(5, 0);
    return client.Get(path.c_str());
  }
  FeedService service;
};

TEST_F(FeedServiceTest, AnswersOnTheLoopbackAddressWithPortraitsAtTheAddressesItGives) {
  EXPECT_GT(service.port(), 0);
  EXPECT_EQ(service.baseUrl(), "http://127.0.0.1:" + std::to_string(service.port()));
  auto result = get(std::string("/api/?") + kGamesQuery);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_NE(result->get_header_value("Content-Type").find("application/json"), std::string::npos);
  json root = json::parse(result->body);
  ASSERT_EQ(root["results"].size(), 110u);
  std::string large = root["results"][0]["picture"]["large"];
  ASSERT_EQ(large.rfind(service.baseUrl() + "/api/portraits/", 0), 0u);
  // The client already holds host and port, so the base address is cut off and the path remains.
  auto picture = get(large.substr(service.baseUrl().size()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  // A PNG starts with the byte 0x89, and its name follows in bytes 1 to 3.
  EXPECT_EQ(picture->body.substr(1, 3), "PNG");
}

TEST_F(FeedServiceTest, PicturesItDoesNotHaveAreNotFound) {
  // The first number past the last portrait; the second request asks for a group that does not
  // exist.
  auto result = get("/api/portraits/men/100.png");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 404);
  auto other = get("/api/portraits/cats/1.png");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
}

// A game fetches a hundred portraits one after another: a connection that closed every few
// answers would cost it a new connection, and a frame, each time.
TEST_F(FeedServiceTest, KeepsOneConnectionOpenForAWholeRowOfPortraits) {
  httplib::Client client("127.0.0.1", service.port());
  client.set_keep_alive(true);
  client.set_read_timeout(5, 0);
  for (int index = 0; index < 110; ++index) {
    // Numbers 100 to 109 wrap to 0 to 9, which keeps all 110 requests on existing pictures.
    auto result = client.Get(("/api/portraits/thumb/men/" + std::to_string(index % 100) + ".png").c_str());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // A server announces with this header that it ends the connection; without the header the
    // value is empty and the check passes.
    ASSERT_NE(result->get_header_value("Connection"), "close") << "closed after answer " << index + 1;
  }
}

TEST_F(FeedServiceTest, EachUnseededRequestIsANewBatch) {
  auto a = get("/api/?results=3");
  auto b = get("/api/?results=3");
  ASSERT_TRUE(a && b);
  // The seed made up for a batch is reported in info, so it is enough to compare that.
  EXPECT_NE(json::parse(a->body)["info"]["seed"], json::parse(b->body)["info"]["seed"]);
}

// The game's own service answers on two threads: a connection kept open by one client does
// not hold back another's.
TEST(FeedServiceWorkersTest, TwoKeptConnectionsAreAnsweredSideBySide) {
  ServiceOptions options;
  // With a single worker the first client's open connection could hold it, and the second client
  // would wait.
  options.workers = 2;
  FeedService service(options);
  ASSERT_TRUE(service.start(0));
  httplib::Client first("127.0.0.1", service.port());
  httplib::Client second("127.0.0.1", service.port());
  for (httplib::Client* client : {&first, &second}) {
    client->set_keep_alive(true);
    // Short enough that such a wait shows as a failed request.
    client->set_read_timeout(2, 0);
  }
  // Taking turns for three rounds makes both clients come back while the other's connection is
  // still open.
  for (int round = 0; round < 3; ++round) {
    for (httplib::Client* client : {&first, &second}) {
      auto result = client->Get("/api/portraits/thumb/women/1.png");
      ASSERT_TRUE(result) << "round " << round;
      EXPECT_EQ(result->status, 200);
    }
  }
  // There is no fixture here to stop the service.
  service.stop();
  EXPECT_FALSE(service.running());
}

TEST_F(FeedServiceTest, AStoppedServiceNoLongerAnswers) {
  // Read while the service still runs, as the address is needed after the stop.
  int port = service.port();
  // TearDown stops the service once more, so stop() has to bear a second call.
  service.stop();
  EXPECT_FALSE(service.running());
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(1, 0);
  EXPECT_FALSE(client.Get("/api/"));
}

}  // namespace
}  // namespace rps::feed
