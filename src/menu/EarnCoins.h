#pragma once
// The earn-coins panel: a rewarded advert (any number of times) and, once each, the studio's
// Facebook, Instagram and YouTube pages. A social button stays disabled once its reward is
// taken; the save file remembers it.
#include "platform/Scene.h"
#include "presentation/PanelPopIn.h"

namespace rps {

class EarnCoins : public Component, public Published<EarnCoins> {
 public:
  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& panel;
    ScreenObject& facebookButton;
    ScreenObject& instagramButton;
    ScreenObject& youtubeButton;
  };
  explicit EarnCoins(const References& references)
      : panel(&references.panel),
        facebookButton(&references.facebookButton),
        instagramButton(&references.instagramButton),
        youtubeButton(&references.youtubeButton) {}

  // References set with the screen. The panel's root is the object carrying this component;
  // its second child is the content that drops in. Each social object carries a button.
  ScreenObject* panel = nullptr;  // the backdrop, faded in on opening
  ScreenObject* facebookButton = nullptr;
  ScreenObject* instagramButton = nullptr;
  ScreenObject* youtubeButton = nullptr;

  // live(): the live panel; registered when none is live.

  void Init();
  void Hide();
  // Enables each social button whose reward is not taken yet, disables the others.
  void SetButtonActive();

  void created() override;

 private:
  PanelPopIn popIn;
};

}  // namespace rps
