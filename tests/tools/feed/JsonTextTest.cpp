// The feed's JSON writer: its text is what nlohmann::json's dump() gives for the same values,
// byte for byte, escapes and UTF-8 included, and text that is not UTF-8 is refused as dump()
// refuses it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "JsonText.h"
#include "support/CaseText.h"

namespace rps::feed {
namespace {

using nlohmann::ordered_json;

// The text is a std::string, not a char pointer, so that a case can hold a zero byte.
struct TextCase {
  std::string text;
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << testing::caseText(c.text); }
};

class JsonTextStrings : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonTextStrings, AreWrittenAsDumpWritesThem) {
  const std::string& text = GetParam().text;
  // dump() is the reference, so no expected text is written out by hand.
  EXPECT_EQ(JsonText().value(text).take(), ordered_json(text).dump());
  // The text serves as key and as value, since member names need the same escapes.
  EXPECT_EQ(JsonText().openObject().member(text, text).closeObject().take(), (ordered_json{{text, text}}.dump()));
}

// The control characters are given with a length and the zero byte with a count; a plain literal
// would end at the zero and test an empty text.
INSTANTIATE_TEST_SUITE_P(Texts, JsonTextStrings,
                         ::testing::Values(TextCase{""}, TextCase{"plain words"}, TextCase{"a \"quoted\" word"},
                                           TextCase{"back\\slash"}, TextCase{"tab\there\nnew line\r"},
                                           TextCase{std::string("\b\f\x01\x1f", 4)}, TextCase{std::string(1, '\0')},
                                           TextCase{"\x7f"}, TextCase{"Şükrü Çağlar"}, TextCase{"Zoë Ødegård €"},
                                           TextCase{"+0:00"}, TextCase{"http://127.0.0.1:9/api/portraits/men/5.png"}));

TEST(JsonTextTest, NestedObjectsArraysAndNumbersAreWrittenAsDumpWritesThem) {
  // The calls never mention commas: the writer has to place them itself, also after an empty
  // object or array and after a closed one.
  JsonText out;
  out.openObject().key("results").openArray();
  out.openObject().member("age", 33).key("name").openObject().member("first", "Ada").closeObject().closeObject();
  out.openObject().closeObject();
  out.openArray().closeArray();
  out.value(-7).value("x");
  // The big number is 2^53 + 1, which a double cannot hold, so a detour through floating point
  // would show.
  out.closeArray().key("info").openObject().member("page", 1).member("big", 9007199254740993LL).closeObject();
  out.key("empty").openObject().closeObject().closeObject();
  // Ordered, so that the members stay in the order of the calls above.
  ordered_json expected = {
      {"results",
       ordered_json::array(
           {{{"age", 33}, {"name", {{"first", "Ada"}}}}, ordered_json::object(), ordered_json::array(), -7, "x"})},
      {"info", {{"page", 1}, {"big", 9007199254740993LL}}},
      {"empty", ordered_json::object()}};
  EXPECT_EQ(out.take(), expected.dump());
}

TEST(JsonTextTest, TextThatIsNotUtf8IsRefusedAsDumpRefusesIt) {
  // In turn: a byte that UTF-8 never uses, a two-byte and a three-byte letter cut short, and a
  // continuation byte with no start.
  for (const std::string bad : {"\xff", "ok\xc3", "\xe2\x82", "a\x80z"}) {
    EXPECT_THROW(JsonText().value(bad), nlohmann::json::type_error) << testing::caseText(bad);
    // The library accepts the bytes on construction and throws when it dumps them.
    EXPECT_THROW((void)ordered_json(bad).dump(), nlohmann::json::type_error) << testing::caseText(bad);
  }
}

}  // namespace
}  // namespace rps::feed
