// The menu's header: what it shows when the menu is built, and the purse transaction
// (SaveManager::changeCoins) that every reward, win and fee goes through, shown on the header.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "menu/MenuFixture.h"
#include "profile/HeaderControl.h"
#include "support/CaseText.h"

namespace rps::testing {
namespace {

class Header : public MenuFixture {
 protected:
  std::string coinText() { return textOf("playerCoinText"); }
  // The number once the counter has counted to the new sum (its coins have all landed).
  std::string countedCoinText() {
    run(1.0);
    return coinText();
  }
  const Sprite& picture() { return *object("userImage").image()->sprite; }
};

TEST_F(Header, ShowsTheShownFormOfTheNameAndTheSavedCoins) {
  setRegion("TR");
  Settings::userName = "Çağrı Öztürk";
  saveCoins(345);
  openMenu();
  EXPECT_EQ(textOf("userNameText"), "CAGRI OZTURK");
  EXPECT_EQ(coinText(), "345");
  EXPECT_EQ(header->data.playerCoin, 345);
}

TEST_F(Header, AGuestSeesTheGuestPictureWhateverTheSignedInPictureHolds) {
  Settings::userImage = std::make_shared<Texture>(256, 256, nullptr, "facebook");
  // Load hands out a reference to the manager's own record, so the flag is set in place and then
  // saved before the menu is built.
  saves->Load().isGuestPlayer = true;
  saves->Save();
  openMenu();
  EXPECT_NE(picture().texture, Settings::userImage);
  EXPECT_EQ(picture().texture, header->guestPlayerSpriteAvatar->texture);
}

// A 256 x 256 picture must yield the 128 x 128 square at its origin: it is cut, not scaled down.
TEST_F(Header, ASignedInPlayerSeesTheLowerLeftSquareOfTheirPicture) {
  Settings::userImage = std::make_shared<Texture>(256, 256, nullptr, "facebook");
  openMenu();
  EXPECT_EQ(picture().texture, Settings::userImage);
  EXPECT_EQ(picture().rect.x, 0);
  EXPECT_EQ(picture().rect.y, 0);
  EXPECT_EQ(picture().rect.w, 128);
  EXPECT_EQ(picture().rect.h, 128);
  EXPECT_EQ(picture().pivotX, 0);
  EXPECT_EQ(picture().pivotY, 0);
}

TEST_F(Header, ASignedInPlayerWithoutAPictureSeesTheNoPhotoPicture) {
  Settings::userImage = nullptr;
  openMenu();
  EXPECT_EQ(object("userImage").image()->sprite, header->noPhotoSprite);
}

// Each side is limited by the picture itself, so 50 x 40 stays 50 x 40 rather than reaching
// outside the texture for 128.
TEST_F(Header, APictureSmallerThanTheSquareIsCutToItsOwnSize) {
  Settings::userImage = std::make_shared<Texture>(50, 40, nullptr, "small");
  openMenu();
  EXPECT_EQ(picture().rect.w, 50);
  EXPECT_EQ(picture().rect.h, 40);
}

TEST_F(Header, TheEntryFeeOnAPurseOfOneHundredLeavesZeroShownAndSaved) {
  openMenu();
  saves->changeCoins(-Settings::playabledLimit);
  EXPECT_EQ(countedCoinText(), "0");
  EXPECT_EQ(savedCoins(), 0);
  SaveManager fresh(dataDir.string());
  EXPECT_EQ(fresh.Load().playerCoin, 0) << "on disk";
  EXPECT_EQ(playedCount("earnedCoin"), 1);
}

TEST_F(Header, TwoRewardsInARowAddTwoHundred) {
  openMenu();
  saves->changeCoins(Settings::rewardCoin);
  saves->changeCoins(Settings::rewardCoin);
  EXPECT_EQ(countedCoinText(), "300");
  SaveManager fresh(dataDir.string());
  EXPECT_EQ(fresh.Load().playerCoin, 300);
  EXPECT_EQ(playedCount("earnedCoin"), 2);
}

// The number counts while the coins land, one after another, and ends on the new sum.
TEST_F(Header, ARewardCountsUpWhileItsCoinsFlyToTheCounter) {
  openMenu();
  saves->changeCoins(Settings::rewardCoin);
  EXPECT_EQ(coinText(), "100") << "the old sum, until the first coin lands";
  std::vector<ScreenObject*> flying;
  for (ScreenObject* root : scene::roots())
    if (root->name() == "coinFlight")
      for (const auto& c : root->children()) flying.push_back(c.get());
  ASSERT_FALSE(flying.empty());
  for (ScreenObject* c : flying) EXPECT_TRUE(c->shownSelf());
  ScreenObject& counter = object("coinCounter");
  const int resting = object("headerControlCanvas").effectiveSortingLayer();
  EXPECT_GT(counter.effectiveSortingLayer(), object("earnCoinsCanvas").effectiveSortingLayer())
      << "the counter counts above the dim of an open panel";
  const Vec3 start = flying.back()->position();
  run(0.6);
  const int midway = std::stoi(coinText());
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 200);
  EXPECT_NE(flying.back()->position(), start) << "the coins move";
  run(0.5);
  EXPECT_EQ(coinText(), "200");
  for (ScreenObject* c : flying) EXPECT_FALSE(c->shownSelf()) << "every coin has landed";
  EXPECT_EQ(counter.effectiveSortingLayer(), resting) << "and goes back under it once counted";
  EXPECT_EQ(playedCount("earnedCoin"), 1);
}

// A second change while the first still counts counts on from the number shown.
TEST_F(Header, AChangeWhileCountingCountsOnToTheNewestSum) {
  openMenu();
  saves->changeCoins(Settings::rewardCoin);
  run(0.6);
  saves->changeCoins(-Settings::playabledLimit);
  const int shown = std::stoi(coinText());
  EXPECT_GT(shown, 100);
  run(1.0);
  EXPECT_EQ(coinText(), "100");
}

TEST_F(Header, WithoutAHeaderTheChangeIsSavedAndNothingIsShownOrPlayed) {
  EXPECT_EQ(saves->changeCoins(Settings::rewardCoin), 200);
  EXPECT_EQ(HeaderControl::live(), nullptr);
  SaveManager fresh(dataDir.string());
  EXPECT_EQ(fresh.Load().playerCoin, 200) << "on disk";
  EXPECT_EQ(playedCount("earnedCoin"), 0);
}

TEST_F(Header, EachUpdateReadsTheFileFirstSoACoinChangeSavedElsewhereIsKept) {
  openMenu();
  saves->changeCoins(100);
  {
    SaveManager elsewhere(dataDir.string());
    elsewhere.Load().playerCoin = 500;
    elsewhere.Save();
  }
  saves->changeCoins(100);
  EXPECT_EQ(countedCoinText(), "600");
  EXPECT_EQ(savedCoins(), 600);
}

struct Overflow {
  int32_t purse;
  int32_t coin;
  int32_t result;
  friend void PrintTo(const Overflow& c, std::ostream* os) { *os << "purse " << c.purse << " coin " << c.coin; }
};

// Header is already a test class, so the parameter comes from the plain interface; TestWithParam
// would bring in a second Test base.
class HeaderPurseEnds : public Header, public ::testing::WithParamInterface<Overflow> {};

TEST_P(HeaderPurseEnds, ThePurseStopsAtTheEndsOfItsRangeInsteadOfWrappingRound) {
  saveCoins(GetParam().purse);
  openMenu();
  EXPECT_EQ(saves->changeCoins(GetParam().coin), GetParam().result);
  EXPECT_EQ(savedCoins(), GetParam().result);
  EXPECT_EQ(countedCoinText(), std::to_string(GetParam().result));
}

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

// The first row shows that a purse may go below zero. The next two would pass the int32 range by
// 50 and must stop at its end, and the last shows that a full purse can still be spent from.
INSTANTIATE_TEST_SUITE_P(Purses, HeaderPurseEnds,
                         ::testing::Values(Overflow{100, -150, -50}, Overflow{kMost - 50, 100, kMost},
                                           Overflow{kLeast + 50, -100, kLeast}, Overflow{kMost, -100, kMost - 100}));

TEST_F(Header, TheNewestMenuTakesOverOnceTheEarlierHeaderHasGone) {
  openMenu();
  openMenu();
  ASSERT_NE(HeaderControl::live(), nullptr);
  // Comparing with the canvas found in the scene proves that live() points to the header of the
  // menu now standing, not to the one the second openMenu replaced.
  EXPECT_EQ(&HeaderControl::live()->object(), scene::find("headerControlCanvas"));
}

}  // namespace
}  // namespace rps::testing
