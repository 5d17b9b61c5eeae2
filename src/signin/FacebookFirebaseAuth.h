#pragma once
// The sign-in controller: brings the social SDK up, passes a returning player straight through
// (a valid Facebook login, or a stored guest identity), otherwise slides the logo up and shows
// the login buttons; logs a player in with Facebook and fetches the picture, first name and
// gender into Settings before the welcome screen opens; logs a Facebook player out.
//
// It lives on its own root object, kept across screens so that a logout from the menu reaches
// it. Each visit to the sign-in screen brings a new controller, which removes the older one.
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Social.h"
#include "signin/SignInEvent.h"

namespace rps {

class FacebookFirebaseAuth : public Component, public Published<FacebookFirebaseAuth> {
 public:
  // Raised with "loggedIn" or "logOut".
  static inline SignInEvent SignInAction;

  // What the screen builds it with, named where it is given (designated initialisers), so that
  // a forgotten one does not compile.
  struct References {
    ScreenObject& loadingCanvas;
    ScreenObject& gameLogo;
    ScreenObject& loginButtons;
    const SpriteRef& noUserPhotoReplaceImage;
  };
  explicit FacebookFirebaseAuth(const References& references);

  // Objects of the sign-in screen this controller came with; they end with that screen,
  // the controller does not.
  ObjectRef loadingCanvas;
  ObjectRef gameLogo;
  // Stands in for the player's picture when Facebook returns none (its texture is used).
  SpriteRef noUserPhotoReplaceImage;
  // Hidden until showLoginButtons shows it.
  ObjectRef loginButtons;

  // live(): the live sign-in controller: the newest one.

  static const std::vector<std::string>& readPermissions();
  static constexpr const char* kPictureRequest = "/me/picture?type=square&height=128&width=128";
  static constexpr const char* kNameRequest = "/me?fields=name,gender";
  static constexpr float kLogoHeight = 3.0f;  // world units
  static constexpr float kLogoMoveSeconds = 1.5f;

  void created() override;

  // Starts the SDK or, when it is already up (back after a logout), shows the login buttons.
  void Initialize();
  // The logo slides up, then the login buttons appear; the loading overlay goes at once.
  void showLoginButtons();
  // Interactive Facebook login.
  void SignInFacebook();
  // Facebook logout, then the "logOut" event.
  void FacebookLogout();

  // The SDK's hide-app callback: the game clock stops while the SDK's screens cover the game.
  static void OnHideUnity(bool gameShown);

 private:
  void InitCallback();
  void AuthCallback();
  void guestCheck();
  void requestProfile();
  void DisplayProfilePic(const social::GraphResult& result);
  void DisplayUsername(const social::GraphResult& result);
  void profileWithoutName(const social::GraphResult& result);
};

}  // namespace rps
