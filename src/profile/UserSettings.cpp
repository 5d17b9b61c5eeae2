#include "profile/UserSettings.h"

#include "BuildSettings.h"
#include "platform/Log.h"
#include "platform/Os.h"
#include "platform/Text.h"
#include "presentation/AudioManager.h"
#include "profile/PlayerPicture.h"
#include "profile/SaveManager.h"
#include "profile/Utils.h"
#include "shared/Settings.h"

namespace rps {
namespace {

void play(std::string_view sound) {
  if (AudioManager* audio = AudioManager::find()) audio->Play(sound);
}

}  // namespace

void UserSettings::created() {
  popIn.capture(object(), panel);
  if (privacyButton) {
    ButtonPart& button = privacyButton->button() ? *privacyButton->button() : privacyButton->addButton();
    button.onClick = [] { os::openUrl(build::kPrivacyPolicyUrl); };
  }
}

void UserSettings::Init() {
  play("clickSound");
  popIn.play();
  DisplayPhoto();
  showFlag();
  if (meNameText && meNameText->text())
    meNameText->text()->text = Utils::StringReplace(Settings::userName.value_or(""));
}

void UserSettings::Hide() {
  play("clickSound");
  object().setShown(false);
}

void UserSettings::DisplayPhoto() {
  log::info("DisplayPHOTO");
  const bool guest = SaveManager::instance && SaveManager::instance->Load().isGuestPlayer;
  if (meImage && meImage->image())
    meImage->image()->sprite = playerPicture(guest, guestPlayerSpriteAvatar, Settings::userImage, noPhotoSprite);
}

void UserSettings::showFlag() {
  if (!meFlag || !meFlag->image()) return;
  const std::string code = text::toLowerForDevice(Settings::meCountryCode.value_or(""));
  meFlag->image()->sprite = flagAtlas ? flagAtlas(code) : nullptr;
  if (meFlag->image()->sprite) meFlag->setNativeSize();
}

}  // namespace rps
