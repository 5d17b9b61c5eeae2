#pragma once
// The logout button's handler: logs a guest out at once, a Facebook player through the
// sign-in controller. Either way the game goes back to the sign-in screen.
#include "platform/Scene.h"

namespace rps {

class LogoutControl : public Component {
 public:
  void logOutFacebook();
};

}  // namespace rps
