// Reading the random-user feed's JSON into its records: every member by name, unknown keys
// passed over, members of the wrong type left empty, bodies that are no answer refused.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "matchmaking/FeedReader.h"
#include "support/CaseText.h"

namespace rps {
namespace {

using std::chrono::milliseconds;
using std::chrono::sys_days;

// Reads a body that the test expects to be valid. EXPECT is used because ASSERT cannot return from
// a function with a result; on failure the caller gets an empty JsonObjects, whose results are
// unset, so check results before using them.
JsonObjects mustRead(const std::string& body) {
  std::string why;
  std::optional<JsonObjects> read = FeedReader::read(body, why);
  EXPECT_TRUE(read) << why << " for " << body;
  return read.value_or(JsonObjects{});
}

// One person with every member filled in. The id value is a JSON number here although the record
// holds it as text, and several names contain non-ASCII UTF-8 letters that must come through
// unchanged.
const char* kFullPerson = R"({
  "results": [{
    "gender": "female",
    "name": {"title": "Ms", "first": "Şebnem", "last": "Öztürk"},
    "location": {"street": {"number": 4121, "name": "Atatürk Caddesi"}, "city": "İzmir", "state": "Ege",
                 "country": "Turkey", "postcode": 35220,
                 "coordinates": {"latitude": "38.4192", "longitude": "27.1287"},
                 "timezone": {"offset": "+3:00", "description": "Istanbul"}},
    "email": "sebnem@example.com",
    "login": {"uuid": "u", "username": "sebo", "password": "p", "salt": "s", "md5": "m", "sha1": "h1", "sha256": "h2"},
    "dob": {"date": "1999-02-03T04:05:06.789Z", "age": 25},
    "registered": {"date": "2015-06-07T08:09:10.000Z", "age": 9},
    "phone": "(212) 555-0101", "cell": "(532) 555-0102",
    "id": {"name": "TCKN", "value": 12345},
    "picture": {"large": "http://p/l.png", "medium": "http://p/m.png", "thumbnail": "http://p/t.png"},
    "nat": "TR"
  }],
  "info": {"seed": "abc", "results": 1, "page": 2, "version": "1.4"}
})";

TEST(FeedReaderTest, ReadsEveryMemberOfAPersonAndTheInfo) {
  JsonObjects root = mustRead(kFullPerson);
  ASSERT_TRUE(root.results);
  ASSERT_EQ(root.results->size(), 1u);
  const Result& r = root.results->front();
  EXPECT_EQ(r.gender, "female");
  EXPECT_EQ(r.name.title, "Ms");
  EXPECT_EQ(r.name.first, "Şebnem");
  EXPECT_EQ(r.name.last, "Öztürk");
  EXPECT_EQ(r.location.street.number, 4121);
  EXPECT_EQ(r.location.street.name, "Atatürk Caddesi");
  EXPECT_EQ(r.location.city, "İzmir");
  EXPECT_EQ(r.location.state, "Ege");
  EXPECT_EQ(r.location.country, "Turkey");
  EXPECT_EQ(r.location.postcode, 35220);
  EXPECT_EQ(r.location.coordinates.latitude, "38.4192");
  EXPECT_EQ(r.location.timezone.offset, "+3:00");
  EXPECT_EQ(r.location.timezone.description, "Istanbul");
  EXPECT_EQ(r.email, "sebnem@example.com");
  EXPECT_EQ(r.login.username, "sebo");
  EXPECT_EQ(r.login.sha256, "h2");
  EXPECT_EQ(r.dob.age, 25);
  ASSERT_TRUE(r.dob.date);
  // The expected time is built from midnight of the day plus 4 h, 5 min, 6 s and 789 ms, so a lost
  // fraction or a shifted zone would fail the comparison.
  EXPECT_EQ(*r.dob.date, sys_days{std::chrono::year{1999} / 2 / 3} + std::chrono::hours{4} + std::chrono::minutes{5} +
                             std::chrono::seconds{6} + milliseconds{789});
  EXPECT_EQ(r.registered.age, 9);
  ASSERT_TRUE(r.registered.date);
  EXPECT_EQ(r.phone, "(212) 555-0101");
  EXPECT_EQ(r.cell, "(532) 555-0102");
  EXPECT_EQ(r.id.name, "TCKN");
  // The number 12345 arrives as its JSON text, so the record can hold ids of either kind in one
  // text field.
  EXPECT_EQ(r.id.value, "12345");
  EXPECT_EQ(r.picture.large, "http://p/l.png");
  EXPECT_EQ(r.picture.medium, "http://p/m.png");
  EXPECT_EQ(r.picture.thumbnail, "http://p/t.png");
  EXPECT_EQ(r.nat, "TR");
  EXPECT_EQ(root.info.seed, "abc");
  EXPECT_EQ(root.info.results, 1);
  EXPECT_EQ(root.info.page, 2);
  EXPECT_EQ(root.info.version, "1.4");
}

TEST(FeedReaderTest, TheGamesQueryLeavesEverythingElseEmpty) {
  JsonObjects root = mustRead(R"({"results":[{"gender":"male","name":{"first":"Ali"},"dob":{"age":20},
                                  "picture":{"large":"http://p/1.png"},"nat":"TR"}]})");
  const Result& r = root.results->front();
  EXPECT_FALSE(r.email);
  EXPECT_FALSE(r.location.city);
  // Absent numbers read as 0, which cannot be told apart from a real 0 in the feed; absent texts
  // stay unset instead.
  EXPECT_EQ(r.location.postcode, 0);
  EXPECT_FALSE(r.login.uuid);
  EXPECT_FALSE(r.dob.date);
  EXPECT_FALSE(r.name.last);
  // Unlike the other text members, an absent id value is not an empty optional but the four
  // letters null.
  EXPECT_EQ(r.id.value, "null");
  EXPECT_FALSE(root.info.seed);
  EXPECT_EQ(root.info.results, 0);
}

// One person's JSON and the values expected from it. The optionals separate a member that is
// missing or of the wrong type (nullopt) from one that is present but empty: "nat":"" must give an
// empty string.
struct MemberCase {
  const char* person;  // the JSON of one person
  std::optional<std::string> first;
  int age;
  std::optional<std::string> large;
  std::optional<std::string> nat;
  friend void PrintTo(const MemberCase& c, std::ostream* os) { *os << testing::caseText(c.person); }
};

class FeedReaderMembers : public ::testing::TestWithParam<MemberCase> {};

TEST_P(FeedReaderMembers, KeepWhatHasTheRightTypeAndLeaveTheRestEmpty) {
  const MemberCase& c = GetParam();
  // The person is wrapped in a complete answer, so each case passes through the same entry point
  // as a real body.
  JsonObjects root = mustRead(std::string(R"({"results":[)") + c.person + "]}");
  ASSERT_TRUE(root.results);
  // Wrong members never cost the person its place in the list: an object whose fields are all
  // unusable still counts as one.
  ASSERT_EQ(root.results->size(), 1u);
  const Result& r = root.results->front();
  EXPECT_EQ(r.name.first, c.first);
  EXPECT_EQ(r.dob.age, c.age);
  EXPECT_EQ(r.picture.large, c.large);
  EXPECT_EQ(r.nat, c.nat);
}

// An age is kept only when it is a whole number that fits an int: "21", 21.5, true and 4294967296
// (2 to the power 32) all read as 0, while -3 is kept as it is. Keys match by exact case, so
// "Nat":"US" does not replace "nat":"tr".
INSTANTIATE_TEST_SUITE_P(
    Types, FeedReaderMembers,
    ::testing::Values(
        MemberCase{R"({"name":{"first":"Ali"},"dob":{"age":21},"picture":{"large":"u"},"nat":"TR"})", "Ali", 21, "u",
                   "TR"},
        MemberCase{R"({"name":{"first":5},"dob":{"age":"21"},"picture":{"large":null},"nat":["TR"]})", std::nullopt, 0,
                   std::nullopt, std::nullopt},
        MemberCase{R"({"name":"Ali","dob":21,"picture":"u","nat":null})", std::nullopt, 0, std::nullopt, std::nullopt},
        MemberCase{R"({"name":null,"dob":null,"picture":null})", std::nullopt, 0, std::nullopt, std::nullopt},
        MemberCase{R"({"dob":{"age":21.5}})", std::nullopt, 0, std::nullopt, std::nullopt},
        MemberCase{R"({"dob":{"age":4294967296}})", std::nullopt, 0, std::nullopt, std::nullopt},
        MemberCase{R"({"dob":{"age":-3}})", std::nullopt, -3, std::nullopt, std::nullopt},
        MemberCase{R"({"dob":{"age":true}})", std::nullopt, 0, std::nullopt, std::nullopt},
        MemberCase{R"({"extra":{"deep":[1,2,3]},"name":{"first":"Ayşe","middle":"X"},"nat":"tr","Nat":"US"})", "Ayşe",
                   0, std::nullopt, "tr"},
        MemberCase{R"({"nat":""})", std::nullopt, 0, std::nullopt, ""}));

// The people count is compared only when a results list is expected and found; in the other rows
// it is just a filler 0.
struct BodyCase {
  const char* body;
  bool read;           // the body is an answer at all
  bool hasResults;     // it carries a results list
  std::size_t people;  // persons in it
  friend void PrintTo(const BodyCase& c, std::ostream* os) { *os << testing::caseText(c.body); }
};

class FeedReaderBodies : public ::testing::TestWithParam<BodyCase> {};

TEST_P(FeedReaderBodies, AreAnswersOnlyWhenTheyAreJsonObjects) {
  const BodyCase& c = GetParam();
  std::string why;
  std::optional<JsonObjects> read = FeedReader::read(c.body, why);
  EXPECT_EQ(read.has_value(), c.read) << c.body;
  if (!read) {
    // A refusal must come with a reason. The return keeps the checks below from dereferencing an
    // empty optional.
    EXPECT_FALSE(why.empty());
    return;
  }
  EXPECT_EQ(read->results.has_value(), c.hasResults);
  if (read->results) {
    EXPECT_EQ(read->results->size(), c.people);
  }
}

// A results member that is missing, null or an object leaves the list unset, yet the body is still
// an answer; [] gives a list that is set but empty. In the mixed list, 7, "x" and null are
// skipped, leaving 2 persons of 5 entries. The last body holds the byte 0xff, which is not valid
// UTF-8, and is refused whole.
INSTANTIATE_TEST_SUITE_P(
    Bodies, FeedReaderBodies,
    ::testing::Values(BodyCase{"", false, false, 0}, BodyCase{"<html>502 Bad Gateway</html>", false, false, 0},
                      BodyCase{R"({"results":[{"gender":"male"})", false, false, 0},
                      BodyCase{"[1,2,3]", false, false, 0}, BodyCase{"\"text\"", false, false, 0},
                      BodyCase{"{}", true, false, 0}, BodyCase{R"({"error":"down"})", true, false, 0},
                      BodyCase{R"({"results":{"gender":"male"}})", true, false, 0},
                      BodyCase{R"({"results":null})", true, false, 0}, BodyCase{R"({"results":[]})", true, true, 0},
                      BodyCase{R"({"results":[{}, 7, "x", null, {"nat":"TR"}]})", true, true, 2},
                      BodyCase{"{\"results\":[{\"name\":{\"first\":\"\xff\"}}]}", false, false, 0}));

TEST(FeedReaderTest, ReadsNoMorePersonsThanTheSearchAsksFor) {
  struct Case {
    const char* name;
    std::string entries;
    std::size_t persons;
  };
  // Both lists end in a comma, so each use appends a final {} to stay valid JSON. This one is
  // 200000 entries of 3 bytes, about 600 KB.
  std::string many;
  for (int i = 0; i < 200000; ++i) many += "{},";
  std::string named;
  for (int i = 0; i < 120; ++i) named += R"({"name":{"first":"P)" + std::to_string(i) + R"("}},)";
  // The substring stops just after the first "},", which is the whole entry of P0 with its comma.
  // With four entries that are not objects before it and {} after it, 2 persons are expected.
  const Case cases[] = {
      {"600 KB of empty persons", many + "{}", FeedReader::kMostPersons},
      {"120 named persons", named + "{}", FeedReader::kMostPersons},
      {"entries that are no persons count for nothing",
       "1,\"x\",[],null," + named.substr(0, named.find("},") + 2) + "{}", 2},
      {"one person", "{}", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JsonObjects root = mustRead(R"({"info":{"results":3},"results":[)" + c.entries + "]}");
    ASSERT_TRUE(root.results);
    EXPECT_EQ(root.results->size(), c.persons);
    EXPECT_EQ(root.info.results, 3) << "the rest of the answer is read as before";
  }
  JsonObjects root = mustRead(R"({"results":[)" + named + "{}]}");
  EXPECT_EQ(root.results->front().name.first, "P0");
  // The cap keeps the first persons in the order of the answer: P0 to P109 are 110 persons, and
  // P110 to P119 are dropped.
  EXPECT_EQ(root.results->back().name.first, "P109");
}

TEST(FeedReaderTest, ABodyNestedFarDeeperThanAnAnswerIsRefusedBeforeItIsParsed) {
  // The brackets balance, so the body is well-formed JSON and its depth is the only ground for
  // refusing it.
  std::string body = "{\"results\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  std::string why;
  EXPECT_FALSE(FeedReader::read(body, why));
  // The reason must mention the depth, so a refusal on other grounds does not pass.
  EXPECT_NE(why.find("deeper"), std::string::npos);
  // Brackets inside strings do not count.
  std::string quoted = R"({"results":[{"name":{"first":")" + std::string(1000, '[') + R"("}}]})";
  EXPECT_TRUE(FeedReader::read(quoted, why));
}

// A text and its time in milliseconds since 1970 in UTC, or nullopt when the text must be refused.
struct DateCase {
  const char* text;
  std::optional<int64_t> millisSinceEpoch;
  friend void PrintTo(const DateCase& c, std::ostream* os) { *os << testing::caseText(c.text); }
};

class FeedReaderDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(FeedReaderDates, AreReadFromTheirIsoText) {
  auto read = FeedReader::readDate(GetParam().text);
  // Comparing presence first, with ASSERT, means the value below is read only when both sides have
  // one.
  ASSERT_EQ(read.has_value(), GetParam().millisSinceEpoch.has_value()) << GetParam().text;
  if (read) {
    EXPECT_EQ(read->time_since_epoch().count(), *GetParam().millisSinceEpoch) << GetParam().text;
  }
}

// Offsets are taken off to reach UTC: 02:00 at +02:00 and 23:00 the day before at -01:00 both give
// 0. A text without a zone counts as UTC, and digits past the milliseconds are cut, so 1.123456 s
// gives 1123. Days that do not exist, hour 24, a date alone, a point without digits and trailing
// text are refused.
INSTANTIATE_TEST_SUITE_P(
    Dates, FeedReaderDates,
    ::testing::Values(DateCase{"1970-01-01T00:00:00Z", 0}, DateCase{"1970-01-01T00:00:00.5Z", 500},
                      DateCase{"1970-01-01T00:00:01.123456Z", 1123}, DateCase{"1970-01-01T02:00:00+02:00", 0},
                      DateCase{"1969-12-31T23:00:00-01:00", 0}, DateCase{"2000-02-29T12:00:00", 951825600000},
                      DateCase{"1993-07-20T09:44:18.674Z", 743161458674},
                      DateCase{"1993-07-20 09:44:18Z", 743161458000}, DateCase{"2001-02-29T00:00:00Z", std::nullopt},
                      DateCase{"1993-13-01T00:00:00Z", std::nullopt}, DateCase{"1993-07-20T24:00:00Z", std::nullopt},
                      DateCase{"1993-07-20", std::nullopt}, DateCase{"1993-07-20T09:44:18.Z", std::nullopt},
                      DateCase{"1993-07-20T09:44:18Zjunk", std::nullopt}, DateCase{"yesterday", std::nullopt},
                      DateCase{"", std::nullopt}));

}  // namespace
}  // namespace rps
