#pragma once
// The way the menu's pop-ups and panels open: the root is shown, its backdrop fades in from
// transparent over 0.5 s, and its second child (the content) drops from one full view height
// above the centre back to its place over 0.5 s with ease-out-back after a 0.5 s delay.
#include "platform/Math.h"
#include "platform/Scene.h"

namespace rps {

class PanelPopIn {
 public:
  // Takes the resting look of the panel (the backdrop's opacity and the content's place),
  // which every opening ends on, also one that starts while an earlier one still runs.
  void capture(ScreenObject& root, ScreenObject* backdrop);
  // `unscaled`: on the unscaled clock, for a card that opens while the game clock is held.
  void play(bool unscaled = false);

 private:
  ScreenObject* root_ = nullptr;
  ScreenObject* backdrop_ = nullptr;
  float backdropAlpha_ = 1;
  Vec3 contentPlace_;
};

}  // namespace rps
