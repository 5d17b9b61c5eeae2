// The user's locale from the locale variables, in POSIX's order.
#include <gtest/gtest.h>

#include "engine/sdl/PreferredRegion.h"

namespace rps {
namespace {

struct VariablesCase {
  const char *lcAll, *lcMessages, *lang;
  bool decided;  // some variable is set
  const char *language, *country;
};

TEST(PreferredRegionTest, TheFirstSetLocaleVariableDecides) {
  const VariablesCase cases[] = {
      {nullptr, nullptr, "tr_TR.UTF-8", true, "tr", "TR"},
      {"de_DE.UTF-8", nullptr, "tr_TR.UTF-8", true, "de", "DE"},
      {"", "fr_CA", "tr_TR", true, "fr", "CA"},
      {nullptr, "", "en_GB.ISO-8859-1@euro", true, "en", "GB"},
      {"C", nullptr, "tr_TR.UTF-8", true, "", ""},
      {nullptr, "POSIX", "tr_TR", true, "", ""},
      {nullptr, nullptr, "tr", true, "tr", ""},
      {nullptr, nullptr, "TR_tr", true, "tr", "TR"},
      {nullptr, nullptr, "sr_RS@latin", true, "sr", "RS"},
      {nullptr, nullptr, "not a locale", true, "", ""},
      {nullptr, nullptr, "en_1234", true, "en", ""},
      {nullptr, nullptr, nullptr, false, "", ""},
      {"", "", "", false, "", ""},
  };
  for (const VariablesCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
                                      << (c.lang ? c.lang : "-"));
    const std::optional<PreferredLocale> locale = localeOfVariables(c.lcAll, c.lcMessages, c.lang);
    ASSERT_EQ(locale.has_value(), c.decided);
    if (!locale) continue;
    EXPECT_EQ(locale->language, c.language);
    EXPECT_EQ(locale->country, c.country);
  }
}

}  // namespace
}  // namespace rps
