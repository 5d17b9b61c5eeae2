#pragma once
// The facade the sign-in screen's buttons call, and the listener to the sign-in event. When it
// starts it brings the sign-in controller up and subscribes; the subscription is never removed,
// so every visit to the sign-in screen adds one.
#include <string>

#include "platform/Scene.h"

namespace rps {

class FacebookManager : public Component {
 public:
  void start() override;

  // The Facebook login button.
  void FacebookLogin();
  void FacebookLogout();

  // "loggedIn" and "logOut"; any other text is ignored. It needs nothing of the manager, so it
  // stays sound after the manager's screen has gone.
  static void OnSignInAction(const std::string& text);
};

}  // namespace rps
