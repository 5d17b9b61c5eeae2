// Opening addresses: which kinds are handed to the system, what a refusal logs, and the
// desktop stand-in on which no Android app is installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/standins/DesktopOs.h"
#include "platform/Log.h"
#include "platform/Os.h"
#include "support/CaseText.h"

namespace rps {
namespace {

// Owns its text, because the sink is handed only a view.
struct LoggedLine {
  log::Level level;
  std::string text;
};

class OpeningAddresses : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = log::setSink([this](log::Level level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
    log::setTracing(true);
  }
  void TearDown() override {
    // The tests hand over a pointer to a local DesktopOs, so the host must not stay set after
    // them.
    os::setHost(nullptr);
    log::setTracing(false);
    log::setSink(previous);
  }
  bool logged(log::Level level, const std::string& text) const {
    for (const auto& l : lines)
      if (l.level == level && l.text == text) return true;
    return false;
  }

  std::vector<LoggedLine> lines;
  log::Sink previous;
};

struct UrlCase {
  const char* url;
  bool opened;
  // GoogleTest finds this friend by its argument type and names the case by address and expected
  // outcome.
  friend void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << testing::caseText(c.url) << (c.opened ? " opened" : " refused");
  }
};

// WithParamInterface adds the parameter without a second Test base, which TestWithParam would
// bring in beside the fixture's own.
class AddressKinds : public OpeningAddresses, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(AddressKinds, OnlyWebAndTheTwoAppLinksAreHandedToTheSystem) {
  std::vector<std::string> handed;
  DesktopOs desktop([&handed](const std::string& url, std::string&) {
    handed.push_back(url);
    return true;
  });
  os::setHost(&desktop);
  const UrlCase c = GetParam();
  EXPECT_EQ(os::openUrl(c.url), c.opened);
  EXPECT_EQ(handed.size(), c.opened ? 1u : 0u);
  const std::string refusal = std::string("The address is not opened, only web and app page addresses are: ") + c.url;
  // A log line shows the address with its control characters escaped.
  EXPECT_EQ(logged(log::Level::Error, log::printable(refusal)), !c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressKinds,
    ::testing::Values(UrlCase{"https://www.facebook.com/corvellastudio", true}, UrlCase{"http://example.com/", true},
                      UrlCase{"HTTPS://www.youtube.com/channel/UC1?sub_confirmation=1", true},
                      UrlCase{"fb://page/123456", true}, UrlCase{"instagram://user?username=corvellastudio", true},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript://alert(1)", false},
                      UrlCase{"intent://scan/#Intent;end", false}, UrlCase{"mailto:studio@example.com", false},
                      UrlCase{"ftp://example.com/file", false}, UrlCase{"https://", false}, UrlCase{"", false},
                      UrlCase{"www.facebook.com/corvellastudio", false}, UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\n--flag", false}));

TEST_F(OpeningAddresses, ARefusalByTheSystemIsLoggedWithItsReason) {
  DesktopOs desktop([](const std::string&, std::string& error) {
    // The opener's reason ends up in brackets at the end of the logged line.
    error = "no browser";
    return false;
  });
  os::setHost(&desktop);
  EXPECT_FALSE(os::openUrl("https://example.com/"));
  EXPECT_TRUE(logged(log::Level::Error, "The address could not be opened: https://example.com/ (no browser)"));
}

TEST_F(OpeningAddresses, WithoutASystemOpenerTheStandInOnlyTracesTheAddress) {
  // No host is set in this test, and the call still reports success although nothing is opened.
  EXPECT_TRUE(os::openUrl("https://example.com/page"));
  EXPECT_TRUE(logged(log::Level::Trace, "os open https://example.com/page"));
}

TEST_F(OpeningAddresses, OnTheDesktopNoAndroidAppIsEverInstalledAndTheQueryDoesNotFail) {
  // Starts with text so that the check below proves it is cleared. False with an empty failure
  // means "not installed"; a text would mean that the query itself failed.
  std::string failure = "left over";
  EXPECT_FALSE(os::appLaunchIntentExists("com.facebook.katana", failure));
  EXPECT_TRUE(failure.empty());
  EXPECT_TRUE(logged(log::Level::Trace, "os launch intent for com.facebook.katana: none"));
}

}  // namespace
}  // namespace rps
