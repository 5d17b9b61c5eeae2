// Pictures with words in them follow the device's language on every screen, the first one too
// (whose pictures are made before the region is read), and again when the language changes.
#include <gtest/gtest.h>

#include <string>

#include "match/WinnerScreen.h"
#include "menu/MenuFixture.h"
#include "platform/Screens.h"
#include "presentation/PictureLanguage.h"

namespace rps::testing {
namespace {

enum class Screen { SignIn, Menu, Match };

struct Worded {
  Screen screen;
  const char* what;  // an object's name, or a field of the result screen
  const char* english;
  const char* turkish;
};

void PrintTo(const Worded& w, std::ostream* out) {
  static const char* const kScreens[] = {"sign-in", "menu", "match"};
  *out << kScreens[static_cast<int>(w.screen)] << " " << w.what;
}

class WordedPicture : public MenuFixture, public ::testing::WithParamInterface<Worded> {
 protected:
  void open(Screen screen) {
    if (screen == Screen::Menu) return openMenu();
    if (screen == Screen::Match) return openMatch(GameMode::TwoPlayers);
    Screens::load(0);
    step();
  }

  // The sprite's name once the screen has started.
  std::string shownName() {
    step();
    const std::string what = GetParam().what;
    if (what == "victoryImg" || what == "youLose") {
      auto* result = scene::find("winnerScreen", false)->getComponent<WinnerScreen>();
      return (what == "victoryImg" ? result->victoryImg : result->youLose)->name;
    }
    ScreenObject* o = scene::find(what, false);
    EXPECT_NE(o, nullptr) << what;
    if (!o) return {};
    return o->image() ? o->image()->sprite->name : o->sprite()->sprite->name;
  }
};

TEST_P(WordedPicture, IsEnglishOutsideTurkey) {
  setRegion("US");
  open(GetParam().screen);
  EXPECT_EQ(shownName(), GetParam().english);
}

TEST_P(WordedPicture, IsTurkishInTurkey) {
  setRegion("TR");
  open(GetParam().screen);
  EXPECT_EQ(shownName(), GetParam().turkish);
}

TEST_P(WordedPicture, FollowsALaterChangeOfLanguage) {
  setRegion("TR");
  open(GetParam().screen);
  ASSERT_EQ(shownName(), GetParam().turkish);
  Settings::meCountryCode = "GB";
  scene::find("PictureLanguage")->getComponent<PictureLanguage>()->apply();
  EXPECT_EQ(shownName(), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(Screens, WordedPicture,
                         ::testing::Values(Worded{Screen::SignIn, "gameLogo", "logo", "logo_tr"},
                                           Worded{Screen::Menu, "gameLogo", "logo", "logo_tr"},
                                           Worded{Screen::Menu, "pvsp", "mode_label_pvsp", "mode_label_pvsp_tr"},
                                           Worded{Screen::Match, "victoryImg", "headline_victory",
                                                  "headline_victory_tr"},
                                           Worded{Screen::Match, "youLose", "headline_lose", "headline_lose_tr"},
                                           // Marks that read the same in both languages have one picture.
                                           Worded{Screen::Match, "p1Sprite", "badge_p1", "badge_p1"},
                                           Worded{Screen::Match, "cpuSprite", "badge_cpu", "badge_cpu"}));

}  // namespace
}  // namespace rps::testing
