#include "presentation/PanelPopIn.h"

#include "platform/Tween.h"
#include "presentation/GameResolution.h"

namespace rps {
namespace {

ScreenObject* content(ScreenObject* root) { return root && root->childCount() > 1 ? root->child(1) : nullptr; }

}  // namespace

void PanelPopIn::capture(ScreenObject& root, ScreenObject* backdrop) {
  root_ = &root;
  backdrop_ = backdrop;
  if (backdrop_ && backdrop_->image()) backdropAlpha_ = backdrop_->image()->color.a;
  if (ScreenObject* c = content(root_)) contentPlace_ = c->localPosition();
}

void PanelPopIn::play(bool unscaled) {
  if (!root_) return;
  root_->setShown(true);
  if (backdrop_) {
    tween::killAll(*backdrop_);
    if (backdrop_->image()) backdrop_->image()->color.a = backdropAlpha_;
    Tween fade = tween::fade(*backdrop_, 0, 0.5f).from();
    if (unscaled) fade.unscaled();
  }
  if (ScreenObject* c = content(root_)) {
    tween::killAll(*c);
    c->setLocalPosition(contentPlace_);
    GameResolution* measures = GameResolution::live();
    const float camHeight = measures ? measures->camHeight : 0;
    Tween drop = tween::moveY(*c, camHeight, 0.5f).setEase(Ease::OutBack).delay(0.5f).from();
    if (unscaled) drop.unscaled();
  }
}

}  // namespace rps
