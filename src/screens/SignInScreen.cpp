#include "screens/SignInScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "menu/BackKey.h"
#include "platform/Assets.h"
#include "presentation/GameLogo.h"
#include "presentation/MouseDown.h"
#include "screens/ScreenKit.h"
#include "signin/FacebookFirebaseAuth.h"
#include "signin/FacebookManager.h"
#include "signin/LoadingSpinner.h"
#include "signin/LoginAsGuest.h"
#include "signin/LoginCaption.h"

namespace rps::screens {
namespace {

// The logo waits in the middle while the SDK comes up, then slides up to y = 3.
constexpr float kLogoStartY = 0.6f;

// A login button: the picture, the press feel and click of tagged buttons, and a caption in
// the room right of the icon (its middle 42 units right of and 8 above the picture's middle).
ScreenObject& loginButton(const std::string& name, ScreenObject& parent, const std::string& art, float y,
                          const std::string& english, const std::string& turkish) {
  ScreenObject& button = kit::image(name, parent, art, {0, y}, {420, 100});
  button.addComponent<MouseDown>();
  ScreenObject& text = kit::label("caption", button, english, {42, 8}, {305, 50}, 27, FontFace::Headline);
  text.text()->outline = 3;
  text.addComponent<LoginCaption>(english, turkish);
  return button;
}

}  // namespace

void assembleSignInScreen() {
  kit::addServices();
  kit::background();

  ScreenObject& logo = ScreenObject::create("gameLogo");
  logo.addSprite(kit::logoSprite());
  logo.sortingLayer = kit::kWorldLayer;
  logo.setPosition({0, kLogoStartY, 0});
  logo.addComponent<GameLogo>();

  ScreenObject& ui = kit::canvas("SignInCanvas", kit::kInterfaceLayer);
  ScreenObject& buttons = kit::group("loginButtons", ui, {0, -90}, {420, 230});
  ScreenObject& facebook = loginButton("facebookLoginButton", buttons, "art/signin/btn_login_facebook", 60,
                                       "Sign in with Facebook", "Facebook ile giriş yap");
  ScreenObject& guest = loginButton("guestLoginButton", buttons, "art/signin/btn_login_guest", -65, "Play as guest",
                                    "Misafir olarak oyna");
  auto fit = [&buttons] {
    const float scale = std::min(1.0f, kit::viewSize().x * 100 / kit::kPortraitWidth);
    buttons.setLocalScale({scale, scale, 1});
  };
  fit();
  kit::refit(buttons, fit);
  buttons.setShown(false);

  ScreenObject& loading = kit::canvas("loadingCanvas", kit::kOverlayLayer);
  // A plain dim: stretched, it covers screens of every shape.
  kit::image("loadingOverlay", loading, "art/signin/loading_overlay", {0, 0}, {600, 1240}).rect()->stretch = true;
  // In the middle, over the login buttons' place, so that a login dialog over the game hides it
  // whole.
  ScreenObject& spinner = kit::image("spinner", loading, "art/signin/spinner", {0, -90}, {96, 96});
  spinner.image()->catchesPointer = false;
  spinner.addComponent<LoadingSpinner>();

  ScreenObject& managerObject = ScreenObject::create("FacebookManager");
  auto manager = managerObject.addComponent<FacebookManager>().ref<FacebookManager>();
  facebook.addButton([manager] {
    if (auto m = manager.lock()) m->FacebookLogin();
  });
  auto& guestLogin = guest.addComponent<LoginAsGuest>(LoginAsGuest::References{.loadingCanvas = loading});
  guest.addButton([&guestLogin] { guestLogin.PlayerLoginAsGuest(); });

  ScreenObject& controller = ScreenObject::create("FacebookFirebaseAuth");
  controller.addComponent<FacebookFirebaseAuth>(FacebookFirebaseAuth::References{
      .loadingCanvas = loading,
      .gameLogo = logo,
      .loginButtons = buttons,
      .noUserPhotoReplaceImage = assets::spriteOfPixels("art/common/no_photo", 128, 128),
  });

  // The login dialog takes the back key while it is open; with the login buttons shown and
  // nothing over them (no dialog, no loading overlay) the key leaves the game, as on the menu.
  managerObject.addComponent<BackKey>(BackKey::References{.menuControl = guest});
}

}  // namespace rps::screens
