#include "menu/PadShortcut.h"

#include <algorithm>

#include "menu/KeyShortcut.h"
#include "platform/Time.h"
#include "shared/Settings.h"

namespace rps {

void PadShortcut::created() {
  std::erase_if(all_, [](const ComponentRef<PadShortcut>& r) { return r.expired(); });
  all_.push_back(ref<PadShortcut>());
}

std::vector<int> PadShortcut::pads() const {
  if (!side_) return Input::connectedPads();
  auto pad = PadSeats::padFor(*side_, Settings::gameMode, Input::connectedPads());
  return pad ? std::vector<int>{*pad} : std::vector<int>{};
}

void PadShortcut::update() {
  const std::vector<int> mine = pads();
  if (hint_) hint_->setShown(!mine.empty());
  if (Settings::adShowing) return;  // the advert has the pads, as it has the back key
  for (int pad : mine) {
    if (!Input::padPressed(pad, button_)) continue;
    // One press presses one button: the pause button's Start must not reach the resume button
    // that the same press has just shown.
    const Press press{Time::frameCount(), pad, button_};
    if (press == lastPress_) continue;
    if (KeyShortcut::pressAsTap(object())) {
      lastPress_ = press;
      return;
    }
  }
}

bool PadShortcut::claimed(int pad, PadButton button) {
  for (const auto& r : all_) {
    auto shortcut = r.lock();
    if (!shortcut || shortcut->button_ != button || !shortcut->active()) continue;
    const std::vector<int> mine = shortcut->pads();
    // A covered button claims nothing, which frees its pad to steer the ring over an overlay.
    if (std::find(mine.begin(), mine.end(), pad) != mine.end() && scene::reachable(shortcut->object())) return true;
  }
  return false;
}

}  // namespace rps
