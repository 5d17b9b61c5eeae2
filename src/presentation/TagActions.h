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
  // `controller` is the object the released button was given at assembly for its action to
  // work on (the menu's ButtonEvents), or null.
  using Action = std::function<void(ScreenObject* controller)>;

  static void add(const std::string& tag, Action action);
  static void run(const std::string& tag, ScreenObject* controller);
};

}  // namespace rps
