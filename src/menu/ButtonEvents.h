#pragma once
// The menu's navigation controller: opens and closes the menu's panels, guards the entry to a
// match against a drawn opponent with the coin check, runs the social rewards and shows the
// menu's warnings.
#include <string>

#include "platform/Routine.h"
#include "platform/Scene.h"
#include "shared/PlayerData.h"

namespace rps {

class ButtonEvents : public Component, public Published<ButtonEvents> {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile: the panels it opens and closes, which live exactly as
  // long as this controller.
  struct References {
    ScreenObject& findOpponentCanvas;
    ScreenObject& userSettingsCanvas;
    ScreenObject& earnCoinsCanvas;
    ScreenObject& warningCanvas;
  };
  explicit ButtonEvents(const References& references)
      : findOpponentCanvas(&references.findOpponentCanvas),
        userSettingsCanvas(&references.userSettingsCanvas),
        earnCoinsCanvas(&references.earnCoinsCanvas),
        warningCanvas(&references.warningCanvas) {}

  ScreenObject* findOpponentCanvas = nullptr;
  ScreenObject* userSettingsCanvas = nullptr;
  ScreenObject* earnCoinsCanvas = nullptr;
  ScreenObject* warningCanvas = nullptr;

  // live(): the live menu controller; registered when none is live.

  void showOpponentSearchCanvas();
  void showUserSettingsCanvas();
  void hideUserSettingsCanvas();
  void showEarnCoinsCanvas();
  void hideEarnCoinsCanvas();
  void stopOpponentSearching();
  void showRewardedAd();
  void openFacebookPage();
  void openInstagramPage();
  void openYoutube();
  // Whether an Android app with this package id can be launched; false when the query fails.
  bool IsAppInstalled(const std::string& bundleID);
  // `offersAdvert`: the warning carries the button that opens a rewarded advert.
  void showWarning(const std::string& warningText, bool offersAdvert = false);

  void created() override;

 private:
  void rewardSocialPage(bool PlayerData::*liked);
  Routine SetSocialButtonActive();
};

}  // namespace rps
