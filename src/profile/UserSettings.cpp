#include "profile/UserSettings.h"

#include "BuildSettings.h"
#include "platform/Log.h"
#include "platform/Os.h"
#include "platform/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/Label.h"
#include "profile/PlayerPicture.h"
#include "profile/PlayerStatsFile.h"
#include "profile/SaveManager.h"
#include "shared/Settings.h"
#include "shared/Utils.h"

namespace rps {
namespace {

void showCount(ScreenObject& table, const std::string& name, std::int32_t count) {
  setText(table.findChild(name), std::to_string(count));
}

}  // namespace

UserSettings::UserSettings(const References& references)
    : panel(&references.panel),
      meImage(&references.meImage),
      meFlag(&references.meFlag),
      meNameText(&references.meNameText),
      flagAtlas(references.flagAtlas),
      guestPlayerSpriteAvatar(references.guestPlayerSpriteAvatar),
      noPhotoSprite(references.noPhotoSprite),
      privacyButton(&references.privacyButton),
      statsText(&references.statsText) {}

void UserSettings::created() {
  popIn.capture(object(), panel);
  if (privacyButton) {
    ButtonPart& button = privacyButton->button() ? *privacyButton->button() : privacyButton->addButton();
    button.onClick = [] { os::openUrl(build::kPrivacyPolicyUrl); };
  }
}

void UserSettings::Init() {
  sound::play("clickSound");
  popIn.play();
  DisplayPhoto();
  showFlag();
  if (meNameText && meNameText->text())
    meNameText->text()->text = Utils::StringReplace(Settings::userName.value_or(""));
  showStats();
}

void UserSettings::showStats() {
  PlayerStatsFile* file = PlayerStatsFile::instance;
  if (!statsText || !file) return;
  const PlayerStats& stats = file->stats();
  for (GameMode mode : {GameMode::DrawnOpponent, GameMode::TwoPlayers}) {
    const ModeStats& s = stats.of(mode);
    const std::string prefix = "mode" + std::to_string(gameModeNumber(mode));
    showCount(*statsText, prefix + "Matches", s.matches);
    showCount(*statsText, prefix + "Wins", s.wins);
    showCount(*statsText, prefix + "Losses", s.losses);
    showCount(*statsText, prefix + "Best", s.bestStreak);
  }
}

void UserSettings::Hide() {
  sound::play("clickSound");
  object().setShown(false);
}

void UserSettings::DisplayPhoto() { displayPlayerPhoto(meImage, guestPlayerSpriteAvatar, noPhotoSprite); }

void UserSettings::showFlag() {
  if (!meFlag || !meFlag->image()) return;
  const std::string code = text::toLowerForDevice(Settings::meCountryCode.value_or(""));
  // A code without a flag clears the sprite, so no flag from an earlier opening stays behind.
  meFlag->image()->sprite = flagAtlas ? flagAtlas(code) : nullptr;
  // The native size comes from the sprite, so one has to be set first.
  if (meFlag->image()->sprite) meFlag->setNativeSize();
}

}  // namespace rps
