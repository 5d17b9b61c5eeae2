// The search panel as the player sees it: how it opens, and how the column's window shows
// only the pictures inside it.
#include <gtest/gtest.h>

#include <set>

#include "SearchFixture.h"
#include "matchmaking/ColumnFade.h"
#include "presentation/GameResolution.h"

namespace rps::testing {
namespace {

class SearchPanelTest : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    openMenu();
    box = search->panel->child(1);
    ASSERT_NE(box, nullptr);
    restY = box->position().y;
    restAlpha = search->panel->image()->color.a;
    answerWithAges({20, 21, 22, 23, 24, 19, 18, 25});
  }
  float camHeight() const { return GameResolution::live()->camHeight; }

  ScreenObject* box = nullptr;
  float restY = 0;
  float restAlpha = 0;
};

TEST_F(SearchPanelTest, NothingRunsUntilThePanelIsOpened) {
  EXPECT_FALSE(search->panel->shownSelf());
  run(2);
  EXPECT_TRUE(web.requested.empty());
  EXPECT_FALSE(logged("DisplayPHOTO"));
  EXPECT_EQ(box->name(), "contentBox");
}

TEST_F(SearchPanelTest, OpeningFadesTheBackdropInThenDropsTheContentBox) {
  search->Init();
  EXPECT_TRUE(search->panel->shownSelf());
  EXPECT_FLOAT_EQ(search->panel->image()->color.a, 0);
  EXPECT_FLOAT_EQ(box->position().y, camHeight());
  run(0.25);
  EXPECT_GT(search->panel->image()->color.a, 0);
  EXPECT_LT(search->panel->image()->color.a, restAlpha);
  EXPECT_FLOAT_EQ(box->position().y, camHeight());  // waits half a second at the top
  run(0.3);
  EXPECT_FLOAT_EQ(search->panel->image()->color.a, restAlpha);
  EXPECT_LT(box->position().y, camHeight());
  // Ease-out-back swings past its place before it settles.
  float lowest = box->position().y;
  for (int i = 0; i < 30; ++i) {
    Runtime::get().step(kFrame);
    lowest = std::min(lowest, box->position().y);
  }
  EXPECT_LT(lowest, restY);
  run(0.1);
  EXPECT_FLOAT_EQ(box->position().y, restY);
}

TEST_F(SearchPanelTest, OpeningAgainAfterAnEarlyCancelEndsInTheSamePlace) {
  search->Init();
  run(0.7);  // the box is on its way down
  search->stopSearching();
  search->Init();
  run(1.2);
  EXPECT_FLOAT_EQ(box->position().y, restY);
  EXPECT_FLOAT_EQ(search->panel->image()->color.a, restAlpha);
}

TEST_F(SearchPanelTest, TheWindowShowsThePicturesInsideItAndHidesTheRest) {
  search->Init();
  ScreenObject* window = search->holder->parent();
  ColumnFade* fade = window->getComponent<ColumnFade>();
  ASSERT_NE(fade, nullptr);
  const float half = window->rectSize().y / 2;
  int checked = 0;
  // A picture placed this frame is faded from the next one on; until then it is invisible.
  std::set<const ScreenObject*> placedBefore;
  ASSERT_TRUE(runUntil([&] {
    for (const auto& picture : search->holder->children()) {
      if (!placedBefore.count(picture.get())) {
        EXPECT_FLOAT_EQ(picture->image()->color.a, 0);
        placedBefore.insert(picture.get());
        continue;
      }
      float y = window->worldToLocal(picture->position().xy()).y;
      float alpha = picture->image()->color.a;
      // The frame travels with its picture.
      EXPECT_FLOAT_EQ(picture->child(0)->image()->color.a, alpha);
      if (y + fade->pictureHalfHeight <= half && y - fade->pictureHalfHeight >= -half + fade->fadeLength) {
        EXPECT_FLOAT_EQ(alpha, 1) << "inside at " << y;
      }
      if (y - fade->pictureHalfHeight < -half - fade->spill) {
        EXPECT_FLOAT_EQ(alpha, 0) << "spilling below at " << y;
      }
      ++checked;
    }
    return search->loadFinished && Runtime::get().clock().gameTime() > 2.5;
  }));
  run(2);
  EXPECT_GT(checked, 0);
  // The first place of the column lies inside the window; the eighth far below it.
  EXPECT_FLOAT_EQ(search->opponentImages.back()->image()->color.a, 0);
}

TEST_F(SearchPanelTest, TheChosenPictureEndsInTheColumnsFirstPlace) {
  search->Init();
  ASSERT_TRUE(runUntilChosen());
  int p = lastDrawn();
  ScreenObject* chosen = search->holder->child(static_cast<std::size_t>(p));
  run(6);
  ScreenObject* window = search->holder->parent();
  float y = window->worldToLocal(chosen->position().xy()).y;
  // 50 units below the window's top, fully shown.
  EXPECT_NEAR(y, window->rectSize().y / 2 - 50, 0.5f);
  EXPECT_FLOAT_EQ(chosen->image()->color.a, 1);
}

}  // namespace
}  // namespace rps::testing
