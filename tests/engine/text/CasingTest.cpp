#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Text.h"

namespace rps::text {
namespace {

enum class Casing { Upper, Lower };

struct CasingCase {
  const char* text;
  const char* locale;
  Casing casing;
  const char* expected;
};

TEST(TextCasing, FollowsTheRulesOfTheGivenLocale) {
  // The literal with \xFF is split because a following b would be read as another hex digit.
  const std::vector<CasingCase> cases = {
      {"istanbul", "tr_TR", Casing::Upper, "İSTANBUL"},
      {"istanbul", "en_US", Casing::Upper, "ISTANBUL"},
      {"ısparta", "en_US", Casing::Upper, "ISPARTA"},
      {"ISPARTA", "tr_TR", Casing::Lower, "ısparta"},
      {"ISPARTA", "en_US", Casing::Lower, "isparta"},
      {"İZMİR", "tr_TR", Casing::Lower, "izmir"},
      {"İ", "", Casing::Lower, "i\u0307"},  // root locale keeps the dot as a combining mark
      {"straße", "de_DE", Casing::Upper, "STRASSE"},
      {"Väinö Ñoño", "en_US", Casing::Upper, "VÄINÖ ÑOÑO"},
      {"şükrü güneş", "tr_TR", Casing::Upper, "ŞÜKRÜ GÜNEŞ"},
      {"P2", "tr_TR", Casing::Upper, "P2"},
      {"", "tr_TR", Casing::Upper, ""},
      {"a\xFF"
       "b",
       "en_US", Casing::Upper,
       "A\uFFFD"
       "B"},  // not UTF-8
  };
  for (const CasingCase& row : cases) {
    std::string result = row.casing == Casing::Upper ? toUpper(row.text, row.locale) : toLower(row.text, row.locale);
    EXPECT_EQ(result, row.expected) << row.text << " in '" << row.locale << "'";
  }
}

// The result outgrows its input: each pair has three bytes before and four after, so 15000 bytes
// become 20000.
TEST(TextCasing, HandlesLongTexts) {
  std::string text;
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    text += "iş";
    expected += "İŞ";
  }
  EXPECT_EQ(toUpper(text, "tr_TR"), expected);
}

class DeviceLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = deviceLocale(); }
  void TearDown() override { setDeviceLocale(saved_); }

 private:
  std::string saved_;
};

TEST_F(DeviceLocaleTest, DeviceCasingUsesTheLocaleSetAtStartUp) {
  setDeviceLocale("tr_TR");
  EXPECT_EQ(deviceLocale(), "tr_TR");
  EXPECT_EQ(toUpperForDevice("i"), "İ");
  EXPECT_EQ(toLowerForDevice("I"), "ı");
  setDeviceLocale("en_US");
  EXPECT_EQ(toUpperForDevice("i"), "I");
  EXPECT_EQ(toLowerForDevice("I"), "i");
}

// The same word gives a dotless ı through the device's casing, which proves that the Turkish
// locale was in force when the invariant call ignored it.
TEST_F(DeviceLocaleTest, InvariantLowerCaseIgnoresTheDeviceLocale) {
  setDeviceLocale("tr_TR");
  EXPECT_EQ(toLowerInvariant("TITLE"), "title");
  EXPECT_EQ(toLowerForDevice("TITLE"), "tıtle");
}

}  // namespace
}  // namespace rps::text
