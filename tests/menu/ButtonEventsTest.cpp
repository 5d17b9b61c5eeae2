// The menu's start button and panels: the coin check before the opponent search, the
// two-player start, and the profile and earn-coins panels opening and closing.
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "platform/Screens.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

// Taps the menu's buttons by name and checks the panels, adverts, sounds and saved coins that
// result. The purse and region are saved before openMenu(), because the menu is built from them,
// and an advert is marked as loaded by hand when one should appear. Time is run after opening a
// panel, before its own buttons are tapped.
class StartButton : public MenuFixture {};

struct CoinCase {
  int coins;
  bool searchOpens;
  friend void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.coins << " coins"; }
};

class CoinCheck : public MenuFixture, public ::testing::WithParamInterface<CoinCase> {};

// The fee is 100 and the comparison includes it: 100 opens the search and 99 does not. Zero and a
// negative purse of -5 have to be refused in the same way.
TEST_P(CoinCheck, TheSearchOpensFromTheEntryFeeOnAndOtherwiseOnlyAWarningShows) {
  const CoinCase c = GetParam();
  saveCoins(c.coins);
  openMenu();
  adverts.interstitial().loaded = true;
  // Counted after the menu has opened, so loads made while it was being built don't matter; the
  // tap itself must not ask for another.
  const int loadsBefore = adverts.interstitial().loads;

  tap("gameMode");

  EXPECT_EQ(shown("findOpponentCanvas"), c.searchOpens);
  // The advert belongs to a search that really opens; a refused start shows the warning and no
  // advert.
  EXPECT_EQ(adverts.interstitial().shows, c.searchOpens ? 1 : 0);
  EXPECT_EQ(adverts.interstitial().loads, loadsBefore);
  EXPECT_EQ(shown("warningCanvas"), !c.searchOpens);
  EXPECT_EQ(savedCoins(), c.coins) << "the fee is taken only once an opponent is drawn";
}

INSTANTIATE_TEST_SUITE_P(Purses, CoinCheck,
                         ::testing::Values(CoinCase{100, true}, CoinCase{99, false}, CoinCase{0, false},
                                           CoinCase{250, true}, CoinCase{-5, false}));

struct WarningCase {
  const char* region;
  const char* text;
  friend void PrintTo(const WarningCase& c, std::ostream* os) { *os << "region " << testing::caseText(c.region); }
};

class CoinWarning : public MenuFixture, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(CoinWarning, ReadsInTheDevicesLanguage) {
  setRegion(GetParam().region);
  // One coin short of the fee, so the tap leads to the warning whose text is read.
  saveCoins(99);
  openMenu();
  tap("gameMode");
  EXPECT_EQ(textOf("warningCanvas/content/wt"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Regions, CoinWarning,
                         ::testing::Values(WarningCase{"TR", "YETERSIZ ALTIN!"}, WarningCase{"US", "Not Enough Coins!"},
                                           WarningCase{"", "Not Enough Coins!"}));

TEST_F(StartButton, InTwoPlayerModeShowsAnAdvertThenTheVersusScreenWithoutACoinCheck) {
  saveCoins(0);
  openMenu();
  settle();
  adverts.interstitial().loaded = true;
  tap("arrow");
  // Has to hold before the start button is tapped: with a drawn opponent and no coins the same tap
  // would only bring up the warning.
  ASSERT_EQ(Settings::gameMode, GameMode::TwoPlayers);

  tap("gameMode");
  EXPECT_EQ(adverts.interstitial().shows, 1);
  EXPECT_FALSE(shown("warningCanvas"));
  EXPECT_FALSE(shown("findOpponentCanvas"));
  EXPECT_EQ(playedCount("vsSound"), 1);

  // The versus screen takes four seconds, and the checks at 3.9 and 4.1 enclose the change of
  // screen.
  run(3.9);
  EXPECT_EQ(Screens::current(), "WelcomeScene");
  run(0.2);
  EXPECT_EQ(Screens::current(), "GameScreen");
  EXPECT_EQ(savedCoins(), 0);
}

TEST_F(StartButton, TheCancelButtonClosesTheSearchAndKeepsTheCoins) {
  openMenu();
  tap("gameMode");
  ASSERT_TRUE(shown("findOpponentCanvas"));
  run(1.1);
  tap("cancelButton");
  EXPECT_FALSE(shown("findOpponentCanvas"));
  // Cancelling before anybody was drawn leaves the starting purse of 100 as it was.
  EXPECT_EQ(savedCoins(), 100);
}

class MenuPanels : public MenuFixture {};

TEST_F(MenuPanels, TheProfileButtonOpensTheProfilePanelAndItsCloseButtonHidesIt) {
  openMenu();
  ASSERT_FALSE(shown("userSettingsCanvas"));
  tap("profileButton");
  EXPECT_TRUE(shown("userSettingsCanvas"));
  EXPECT_EQ(playedCount("clickSound"), 1);
  run(1.1);
  tap("userSettingsCanvas/closeButton");
  EXPECT_FALSE(shown("userSettingsCanvas"));
  EXPECT_EQ(playedCount("clickSound"), 2);
}

TEST_F(MenuPanels, TheEarnCoinsButtonOpensTheEarnCoinsPanelAndItsCloseButtonHidesIt) {
  openMenu();
  ASSERT_FALSE(shown("earnCoinsCanvas"));
  tap("earnCoinsButton");
  EXPECT_TRUE(shown("earnCoinsCanvas"));
  run(1.1);
  tap("earnCoinsCanvas/closeButton");
  EXPECT_FALSE(shown("earnCoinsCanvas"));
  EXPECT_EQ(playedCount("clickSound"), 2);
}

TEST_F(MenuPanels, AnOpenPanelKeepsTapsFromTheMenuBehindIt) {
  openMenu();
  settle();
  tap("profileButton");
  run(1.1);
  // The same tap switches to two players when nothing covers the arrow, so an unchanged mode shows
  // that the panel caught it.
  tap("arrow");  // lies under the panel's backdrop
  EXPECT_EQ(Settings::gameMode, GameMode::DrawnOpponent);
}

}  // namespace
}  // namespace rps::testing
