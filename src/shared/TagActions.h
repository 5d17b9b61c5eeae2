#pragma once
// What a release on a tagged button does, looked up by the button's tag. Each subsystem adds
// the actions of its own tags when src/screens/ assembles a screen; a tag without an action
// does nothing. Adding a tag again replaces its action.
#include <functional>
#include <string>

#include "platform/Scene.h"

namespace rps {

class TagActions {
 public:
  // `menuEvents` is the object of the menu's navigation controller that the released button
  // was given at assembly, or null.
  using Action = std::function<void(ScreenObject* menuEvents)>;

  static void add(const std::string& tag, Action action);
  static void run(const std::string& tag, ScreenObject* menuEvents);
};

}  // namespace rps
