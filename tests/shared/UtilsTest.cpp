#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"
#include "shared/Utils.h"

namespace rps {
namespace {

struct ShownFormCase {
  const char* text;
  const char* shown;
};

const ShownFormCase kCases[] = {
    {"Yetersiz Altın!", "YETERSIZ ALTIN!"},
    {"Şükrü Güneş", "SUKRU GUNES"},
    {"çiğdem", "CIGDEM"},
    {"Väinö", "VÄINO"},
    {"Çağrı Öztürk", "CAGRI OZTURK"},
    {"İstanbul ılık", "ISTANBUL ILIK"},
    {"ĞÖÜŞÇİ", "GOUSCI"},
    {"Émile Ñoño", "ÉMILE ÑOÑO"},
    {"P2", "P2"},
    {"MISAFIR1234", "MISAFIR1234"},
    {"", ""},
};

class StringReplaceTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    saved_ = text::deviceLocale();
    text::setDeviceLocale(GetParam());
  }
  void TearDown() override { text::setDeviceLocale(saved_); }

 private:
  std::string saved_;
};

TEST_P(StringReplaceTest, GivesPlainLatinCapitals) {
  for (const ShownFormCase& row : kCases) {
    EXPECT_EQ(Utils::StringReplace(row.text), row.shown) << row.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, StringReplaceTest, ::testing::Values("tr_TR", "en_US"));

}  // namespace
}  // namespace rps
