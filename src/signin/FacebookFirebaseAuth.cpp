#include "signin/FacebookFirebaseAuth.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Log.h"
#include "platform/Screens.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"

namespace rps {
namespace {

// The "name" member of a raw answer, when the answer is a JSON object that has one as text.
std::optional<std::string> nameIn(const std::string& rawAnswer) {
  // The false argument turns exceptions off: malformed text gives a discarded value, which the
  // next line rejects along with arrays and bare values.
  auto answer = nlohmann::json::parse(rawAnswer, nullptr, false);
  if (answer.is_discarded() || !answer.is_object()) return std::nullopt;
  auto name = answer.find("name");
  if (name == answer.end() || !name->is_string()) return std::nullopt;
  return name->get<std::string>();
}

// A reference whose object has gone is skipped, so callers need not check it first.
void setShown(const ObjectRef& object, bool shown) {
  if (auto o = object.lock()) o->setShown(shown);
}

}  // namespace

const std::vector<std::string>& FacebookFirebaseAuth::readPermissions() {
  static const std::vector<std::string> permissions = {"public_profile", "user_gender", "email"};
  return permissions;
}

FacebookFirebaseAuth::FacebookFirebaseAuth(const References& references)
    : loadingCanvas(references.loadingCanvas.ref()),
      gameLogo(references.gameLogo.ref()),
      noUserPhotoReplaceImage(references.noUserPhotoReplaceImage),
      loginButtons(references.loginButtons.ref()) {}

void FacebookFirebaseAuth::created() {
  FacebookFirebaseAuth* older = live();
  if (older && older != this) older->object().destroy();
  publishReplacing();
  object().keepAcrossScreens();
}

// ---- start of the sign-in screen ----------------------------------------------------------------

void FacebookFirebaseAuth::Initialize() {
  social::Sdk& sdk = social::sdk();
  // With the SDK already up, InitCallback does not run, so neither the login state nor the stored
  // guest is looked at here.
  if (sdk.isInitialized()) {
    sdk.activateApp();
    showLoginButtons();
    return;
  }
  auto self = ref<FacebookFirebaseAuth>();
  sdk.init(
      [self] {
        if (auto auth = self.lock()) auth->InitCallback();
      },
      &FacebookFirebaseAuth::OnHideUnity);
}

void FacebookFirebaseAuth::InitCallback() {
  social::Sdk& sdk = social::sdk();
  if (!sdk.isInitialized()) {
    log::info("Failed to initialize Facebook SDK");
    return;
  }
  // A Facebook login takes precedence: the guest record is read only when there is none.
  if (sdk.isLoggedIn()) {
    SignInAction.raise("loggedIn");
    requestProfile();
  } else {
    guestCheck();
  }
  log::info("Faceook initialized");
}

void FacebookFirebaseAuth::guestCheck() {
  SaveManager* saves = SaveManager::instance;
  if (saves) {
    PlayerData& record = saves->Load();
    if (record.isGuestPlayer) {
      // An absent guest name becomes an empty user name, and the welcome screen still opens.
      Settings::userName = record.guestPlayerName.value_or("");
      Screens::load(1);
      return;
    }
  }
  showLoginButtons();
}

void FacebookFirebaseAuth::showLoginButtons() {
  log::info("Show Login Buttonss!!!!");
  // The buttons wait for the end of the 1.5 s slide. Without a logo there is no tween to wait for,
  // so they are shown at once. The lambda copies the weak reference and so does not keep the
  // buttons alive.
  if (auto logo = gameLogo.lock(); logo && !logo->destroyed()) {
    ObjectRef buttons = loginButtons;
    tween::moveY(*logo, kLogoHeight, kLogoMoveSeconds).onComplete(*this, [buttons] {
      if (auto b = buttons.lock()) b->setShown(true);
    });
  } else {
    setShown(loginButtons, true);
  }
  setShown(loadingCanvas, false);
}

void FacebookFirebaseAuth::OnHideUnity(bool gameShown) { Time::setRate(gameShown ? 1.0f : 0.0f); }

// ---- Facebook login ------------------------------------------------------------------------------

void FacebookFirebaseAuth::SignInFacebook() {
  setShown(loadingCanvas, true);
  auto self = ref<FacebookFirebaseAuth>();
  // The login result is ignored; AuthCallback asks the SDK whether a player is logged in, so a
  // cancelled and a failed login both just remove the overlay.
  social::sdk().logInWithReadPermissions(readPermissions(), [self](const social::LoginResult&) {
    if (auto auth = self.lock()) auth->AuthCallback();
  });
}

void FacebookFirebaseAuth::AuthCallback() {
  if (!social::sdk().isLoggedIn()) {
    setShown(loadingCanvas, false);
    return;
  }
  SignInAction.raise("loggedIn");
  requestProfile();
}

void FacebookFirebaseAuth::requestProfile() {
  auto self = ref<FacebookFirebaseAuth>();
  social::sdk().api(kPictureRequest, social::HttpMethod::GET, [self](const social::GraphResult& result) {
    if (auto auth = self.lock()) auth->DisplayProfilePic(result);
  });
}

void FacebookFirebaseAuth::DisplayProfilePic(const social::GraphResult& result) {
  if (result.texture)
    Settings::userImage = result.texture;
  else
    Settings::userImage = noUserPhotoReplaceImage ? noUserPhotoReplaceImage->texture : nullptr;
  auto self = ref<FacebookFirebaseAuth>();
  social::sdk().api(kNameRequest, social::HttpMethod::GET, [self](const social::GraphResult& answer) {
    if (auto auth = self.lock()) auth->DisplayUsername(answer);
  });
}

void FacebookFirebaseAuth::DisplayUsername(const social::GraphResult& result) {
  std::optional<std::string> name = nameIn(result.rawResult);
  if (!name) {
    profileWithoutName(result);
    return;
  }
  // Keeps the text before the first space: "Anna Maria" has it at index 4 and gives "Anna".
  // Without a space, find returns npos and substr keeps the whole name.
  Settings::userName = name->substr(0, name->find(' '));
  // The gender is optional; when it is absent or not text, the reset keeps a value from an earlier
  // login from staying behind.
  auto gender = result.resultDictionary.find("gender");
  if (gender != result.resultDictionary.end() && gender->second.isText())
    Settings::userGender = gender->second.text;
  else
    Settings::userGender.reset();
  Screens::load(1);
}

// An answer without a name (an error answer) cannot sign the player in: the half-made login is
// ended so that the next start does not run into it again, and the player chooses anew.
void FacebookFirebaseAuth::profileWithoutName(const social::GraphResult& result) {
  log::error("The Facebook profile came without a name: " + (result.error.empty() ? result.rawResult : result.error));
  // No "logOut" event is raised here, since its listener would reload the sign-in screen; the
  // buttons come back on the present one.
  social::sdk().logOut();
  showLoginButtons();
}

// ---- logout --------------------------------------------------------------------------------------

void FacebookFirebaseAuth::FacebookLogout() {
  log::warning("LOGGING OUT!!!");
  social::sdk().logOut();
  SignInAction.raise("logOut");
}

}  // namespace rps
