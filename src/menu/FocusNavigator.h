#pragma once
// Focus for keys and game pads, one per screen: the arrow keys or a pad's d-pad move a focus ring
// between the shown, enabled buttons that a finger could reach (FocusOrder decides where to);
// Enter or a pad's A presses the focused button and lets go of it just as a finger would, with
// the same press feel and sound. A finger or the mouse hides the ring; the next arrow shows it
// again where it was. A pad whose buttons play a side of the match (PadShortcut) keeps them for
// the match.
#include <array>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/Scene.h"

namespace rps {

class FocusNavigator : public Component {
 public:
  // The ring's four corner pictures, children of this object, drawn above everything:
  // upper-left, upper-right, lower-right, lower-left. Each is the upper-left corner's picture,
  // mirrored by its scale.
  std::array<ScreenObject*, 4> corners{};

  void start() override;
  void update() override;

  // The focused button while the ring shows, else null.
  ScreenObject* focused() const;

 private:
  // The buttons the ring may land on now.
  static std::vector<ScreenObject*> candidates();
  void move(int direction, const std::vector<ScreenObject*>& buttons);
  void focus(ScreenObject* button);
  // The focused button when it may still be focused, else the last earlier one that may, else
  // the one nearest to where the ring last stood (a panel that opened over it), else the first
  // in reading order.
  ScreenObject* current(const std::vector<ScreenObject*>& buttons);
  void press(int pad);
  void letGoWhenReleased();
  void placeRing();

  ObjectRef focused_;
  std::vector<ObjectRef> earlier_;
  bool ringShown_ = false;
  ObjectRef pressed_;
  int pressingPad_ = -1;           // the pad whose A holds the press; -1 for the Enter key
  std::optional<Vec2> lastPlace_;  // the centre of the button the ring last stood on
};

}  // namespace rps
