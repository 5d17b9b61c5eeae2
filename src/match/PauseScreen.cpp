#include "match/PauseScreen.h"

#include "ads/AdManager.h"
#include "platform/Tween.h"
#include "presentation/GameResolution.h"

namespace rps {

void PauseScreen::created() {
  menuHolder = object().child(0);
  if (const ImagePart* backdrop = object().image()) backdropAlpha = backdrop->color.a;
  ResetPosition();
}

void PauseScreen::ResetPosition() {
  // The backdrop's fade goes too: it would otherwise bring the panel and the banner back
  // behind a resumed match once it ends. The backdrop keeps its own opacity for the next fade.
  tween::killAll(object());
  if (ImagePart* backdrop = object().image()) backdrop->color.a = backdropAlpha;
  if (menuHolder) {
    tween::killAll(*menuHolder);
    const float camHeight = GameResolution::current().camHeight;
    menuHolder->setPosition({0, camHeight + 2, 0});
  }
  object().setShown(false);
}

void PauseScreen::showPauseScreen() {
  object().setShown(true);
  tween::fade(object(), 0, 0.5f).from().onComplete(*this, [this] { ShowButtons(); });
}

void PauseScreen::ShowButtons() {
  if (menuHolder) tween::moveY(*menuHolder, 1, 1).setEase(Ease::OutExpo);
  if (AdManager* ads = AdManager::live()) ads->SetBannerAdPosition("show");
}

}  // namespace rps
